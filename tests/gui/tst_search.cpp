// The title and author searches and the two found-songs windows over a small database: the
// found songs handed on when a search is left, the list refilled after a change, the printouts
// of the selected rows one after the other, and Ctrl+A reaching the author search from a box.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "platform/Grid.h"
#include "search/ImprimerChtRecherches.h"
#include "search/ListeRecherche.h"
#include "search/RechercheChantsAuteurs.h"
#include "search/RechercheChantsTitres.h"
#include "songs/VoirChant.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Window> Window *Open(SongsGuiFixture &f, Command command)
{
    f.app().router.Run(command);
    QCoreApplication::processEvents();
    return qobject_cast<Window *>(
        f.app().children.Find(QString::fromLatin1(Window::staticMetaObject.className())));
}

Grid *GridOf(QWidget *window)
{
    return window->findChild<Grid *>(u"ListeChants"_s);
}

QStringList Rows(const Grid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row)
        rows.append(grid.RowText(row));
    return rows;
}

QWidget *ActiveChild(SongsGuiFixture &f)
{
    QMdiSubWindow *sub = f.app().children.Area()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // The search's rows, sorted on the titles, become the found songs in displayed order when
    // the user leaves the window; a search left with an empty grid empties them.
    void leavingASearchHandsOnItsRows_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<QList<qint16>>("found");
        QTest::newRow("rows") << u"NUIT"_s << QList<qint16> { 12 };
        QTest::newRow("sorted on the titles") << u"CHANT 1"_s << QList<qint16> { 1, 10, 11, 12 };
        QTest::newRow("no row") << u"ABSENT"_s << QList<qint16> {};
    }

    void leavingASearchHandsOnItsRows()
    {
        QFETCH(QString, extract);
        QFETCH(QList<qint16>, found);
        SongsGuiFixture f;
        QVERIFY(f.Start());
        f.app().session.foundSongs.AddFoundSong(5);
        auto *search = Open<RechercheChantsTitres>(f, Command::ChercherTitre);
        QVERIFY(search);
        SongsGuiFixture::Box(search, u"Titre"_s)->setText(extract);
        SongsGuiFixture::Click(search, u"OK"_s);
        QCOMPARE(GridOf(search)->RowCount(), int(found.size()));
        QCOMPARE(f.app().session.foundSongs.Songs(), QList<qint16> { 5 });
        QVERIFY(f.Open<VoirChant>());
        QCOMPARE(f.app().session.foundSongs.Songs(), found);
    }

    void titleAndAuthorRows()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *titles = Open<RechercheChantsTitres>(f, Command::ChercherTitre);
        SongsGuiFixture::Box(titles, u"Titre"_s)->setText(u"NUIT"_s);
        SongsGuiFixture::Click(titles, u"OK"_s);
        QCOMPARE(Rows(*GridOf(titles)), QStringList { u"12\tSainte nuit / Douce nuit\tAuteur"_s });
        QVERIFY(GridOf(titles)->hasFocus());
        QCOMPARE(GridOf(titles)->SelectedRow(), 0);
        auto *authors = Open<RechercheChantsAuteurs>(f, Command::ChercherAuteur);
        QLineEdit *box = SongsGuiFixture::Box(authors, u"ExtraitNomAuteur"_s);
        box->setText(u"ABSENT"_s);
        SongsGuiFixture::Click(authors, u"OK"_s);
        QCOMPARE(GridOf(authors)->RowCount(), 0);
        QVERIFY(box->hasFocus());
    }

    // Any change of the found songs empties the list; it shows the new content when next
    // activated.
    void listRefillsAfterAChange()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        FoundSongs &found = f.app().session.foundSongs;
        found.AddFoundSong(12);
        found.AddFoundSong(3);
        auto *list = Open<ListeRecherche>(f, Command::ChantsTrouves);
        QVERIFY(list);
        QCOMPARE(Rows(*GridOf(list)),
            QStringList({ u"3\tChant 3\tAuteur\tChant 3"_s,
                u"12\tDouce nuit / Sainte nuit\tAuteur\tChant 12"_s }));
        found.AddFoundSong(7);
        QCOMPARE(GridOf(list)->RowCount(), 0);
        QVERIFY(f.Open<VoirChant>());
        f.Activate(list);
        QCOMPARE(GridOf(list)->RowCount(), 3);
        SongsGuiFixture::Click(list, u"Vider"_s);
        QVERIFY(found.Songs().isEmpty());
        QCOMPARE(GridOf(list)->RowCount(), 0);
    }

    // Each selected row's printout opens in grid order, the next one only after the previous
    // one closed.
    void printsTheSelectedRowsInTurn()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        for (int song : { 9, 2, 5, 12 })
            f.app().session.foundSongs.AddFoundSong(song);
        auto *window = Open<ImprimerChtRecherches>(f, Command::ImprimerChantsTrouves);
        QVERIFY(window);
        Grid *grid = GridOf(window);
        QCOMPARE(grid->RowCount(), 4);
        for (int row : { 0, 1, 3 })
            grid->SetRowSelected(row, true);
        QStringList printed;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&printed] {
            QWidget *sheet = QApplication::activeModalWidget();
            if (!sheet || sheet->objectName() != u"ChoixReference"_s)
                return;
            printed.append(sheet->findChild<QLabel *>(u"Titre_Chant"_s)->text());
            sheet->close();
        });
        poll.start(10);
        SongsGuiFixture::Click(window, u"Imprimer"_s);
        poll.stop();
        QCOMPARE(printed.size(), 3);
        QVERIFY(printed[0].startsWith(u"Chant 2"_s));
        QVERIFY(printed[1].startsWith(u"Chant 5"_s));
        QVERIFY(printed[2].startsWith(u"Douce nuit"_s));
    }

    // The menu's Ctrl+A wins over the box's select-all.
    void ctrlAFromATextBox()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *titles = Open<RechercheChantsTitres>(f, Command::ChercherTitre);
        QLineEdit *box = SongsGuiFixture::Box(titles, u"Titre"_s);
        box->setText(u"NUIT"_s);
        box->setFocus();
        box->deselect();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(ActiveChild(f)->objectName(), u"RechercheChantsAuteurs"_s);
        QCOMPARE(box->text(), u"NUIT"_s);
        QVERIFY(box->selectedText().isEmpty());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
