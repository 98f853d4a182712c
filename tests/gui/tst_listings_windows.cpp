// The copyright search and the two listing windows over a small database: searching, choosing
// an administrator, its songs and the found songs; pages of 400 and "&Poursuivre"; keys alike
// in five characters; the song menu, the viewer and Ctrl+K on their grids.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "platform/Grid.h"
#include "print/PrintPreviewMDI.h"
#include "search/ListerChants.h"
#include "search/ListerChantsCles.h"
#include "search/RechercheCopyRight.h"
#include "songs/VoirChant.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Window> Window *OpenBy(SongsGuiFixture &f, Command command)
{
    f.app().router.Run(command);
    QCoreApplication::processEvents();
    return qobject_cast<Window *>(
        f.app().children.Find(QString::fromLatin1(Window::staticMetaObject.className())));
}

Grid *GridOf(QWidget *window, const QString &name = u"ListeChants"_s)
{
    return window->findChild<Grid *>(name);
}

QPushButton *Button(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

QStringList Column(const Grid &grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.append(grid.CellText(row, column));
    return cells;
}

void ClickRow(Grid *grid, int row)
{
    const QRect rect = grid->visualItemRect(grid->item(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

void DoubleClickRow(Grid *grid, int row)
{
    const QRect rect = grid->visualItemRect(grid->item(row, 0));
    // A double click comes after a first click on the same row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestListingsWindows : public QObject
{
    Q_OBJECT

private slots:
    void copyrightSearchChoosesAndLists()
    {
        SongsGuiFixture f;
        f.drive.SetSupplier(u"Éditions X  "_s);
        ChantRecord translated = FixtureDrive::Song(u"Traduit"_s, u"Auteur"_s);
        translated.CopyrightAdmin = 2;
        translated.TranslationAdmin = 1;
        f.drive.AddSong(translated); // 13
        QVERIFY(f.Start());
        auto *window = OpenBy<RechercheCopyRight>(f, Command::ChercherCopyright);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Rechercher un copyright (fourni par Éditions X)"_s);
        QVERIFY(!Button(window, u"Chants"_s)->isEnabled());
        QVERIFY(!Button(window, u"ChantsTrad"_s)->isEnabled());
        QVERIFY(GridOf(window)->HasPicture());

        SongsGuiFixture::Box(window, u"NomCopyRight"_s)->setText(u"BETA"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        Grid *admins = GridOf(window, u"ListCopyrights"_s);
        // Alpha is run by Beta: its name text names the chain. Shown sorted on the names.
        QCOMPARE(Column(*admins, 0), (QStringList { u"ALPHA"_s, u"BETA"_s }));
        QCOMPARE(Column(*admins, 1), (QStringList { u"Alpha/Beta"_s, u"Beta"_s }));
        QCOMPARE(admins->SelectedRow(), 0);
        QVERIFY(!Button(window, u"OK"_s)->isEnabled());
        QCOMPARE(window->ChosenAdministrator(), 0);

        ClickRow(admins, 0);
        QCOMPARE(window->ChosenAdministrator(), 1);
        QCOMPARE(SongsGuiFixture::LabelText(window, u"NomAdministrateur"_s),
            u"Alpha/Beta\n1 rue X, Paris"_s);
        QVERIFY(Button(window, u"ChantsTrad"_s)->isEnabled());
        SongsGuiFixture::Click(window, u"Chants"_s);
        Grid *songs = GridOf(window);
        QCOMPARE(songs->RowCount(), 12);
        QVERIFY(!songs->HasPicture());
        // Sorted on the title lines; the number column as shown.
        QCOMPARE(songs->CellText(0, 0), u"Chant 1    (Auteur)"_s);
        QCOMPARE(songs->CellText(2, 1), u"11"_s);
        QVERIFY(!Button(window, u"Chants"_s)->isEnabled());
        SongsGuiFixture::Click(window, u"ChantsTrad"_s);
        QCOMPARE(Column(*songs, 1), QStringList { u"13"_s });
        QVERIFY(Button(window, u"Chants"_s)->isEnabled());
        QVERIFY(!Button(window, u"ChantsTrad"_s)->isEnabled());

        // Leaving the window: its songs become the found songs; the viewer shows the song.
        DoubleClickRow(songs, 0);
        QCOMPARE(f.app().session.foundSongs.Songs(), QList<qint16> { 13 });
        auto *viewer = qobject_cast<VoirChant *>(f.app().children.Find(u"VoirChant"_s));
        QVERIFY(viewer);
        QCOMPARE(viewer->CurrentSong(), 13);

        // Back in the window, a search that finds nobody: the box has the focus and the button.
        f.Activate(window);
        QCOMPARE(f.app().session.shared.ContextSongNumber, qint16(0));
        QVERIFY(!Button(window, u"OK"_s)->isEnabled());
        SongsGuiFixture::Box(window, u"NomCopyRight"_s)->setFocus(); // gives "&Rechercher" back
        SongsGuiFixture::Box(window, u"NomCopyRight"_s)->setText(u"PERSONNE"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(admins->RowCount(), 0);
        QCOMPARE(songs->RowCount(), 0);
        QVERIFY(songs->HasPicture());
        QVERIFY(Button(window, u"OK"_s)->isEnabled());
        QCOMPARE(SongsGuiFixture::LabelText(window, u"NomAdministrateur"_s), QString());
        // Leaving it with an empty song grid empties the found songs.
        ChildWindows::Close(window);
        QVERIFY(f.app().session.foundSongs.Songs().isEmpty());
    }

    void copyrightCtrlKIsTitledWithTheAdministrator()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *window = OpenBy<RechercheCopyRight>(f, Command::ChercherCopyright);
        QVERIFY(window);
        SongsGuiFixture::Click(window, u"OK"_s); // an empty extract: every administrator
        Grid *admins = GridOf(window, u"ListCopyrights"_s);
        QCOMPARE(admins->RowCount(), 2);
        ClickRow(admins, 0);
        DoubleClickRow(admins, 0); // as "&Chants sous ce copyright général"
        QCOMPARE(GridOf(window)->RowCount(), 12);
        QLineEdit *box = SongsGuiFixture::Box(window, u"NomCopyRight"_s);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
        auto *preview
            = qobject_cast<PrintPreviewMDI *>(f.app().children.Find(u"PrintPreviewMDI"_s));
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), u"Alpha-Beta"_s);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"Titre (Auteur)\tN° BDD\r\n"_s));
    }

    void titlesPageBy400()
    {
        SongsGuiFixture f;
        for (int i = 1; i <= 400; ++i)
            f.drive.AddSong(
                FixtureDrive::Song(u"Psaume %1"_s.arg(i, 3, 10, QChar(u'0')))); // 13..412
        QVERIFY(f.Start());
        auto *window = OpenBy<ListerChants>(f, Command::ListerTitres);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Lister les chants"_s);
        Grid *grid = GridOf(window);
        QVERIFY(grid->HasPicture());
        QLineEdit *prefix = SongsGuiFixture::Box(window, u"Prefixe"_s);
        QPushButton *list = Button(window, u"OK"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(grid->RowCount(), 400);
        QVERIFY(!grid->HasPicture());
        QCOMPARE(grid->RowText(0), u"1\tChant 1\tAuteur\tChant 1"_s);
        QCOMPARE(grid->SelectedRow(), 0);
        QCOMPARE(list->text(), u"&Poursuivre"_s);
        // Type-ahead on the titles: the next row starting with the letter, then from the top.
        QTest::keyClick(grid, Qt::Key_D);
        QCOMPARE(grid->CellText(grid->SelectedRow(), 1), u"Douce nuit / Sainte nuit"_s);
        QTest::keyClick(grid, Qt::Key_C);
        QCOMPARE(grid->SelectedRow(), 0);
        QTest::keyClick(grid, Qt::Key_X);
        QCOMPARE(grid->SelectedRow(), 0);
        // The last title listed is shown in the box, as far as the box takes it.
        QCOMPARE(prefix->text(), u"Psaume 388"_s.leftJustified(30));
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(Column(*grid, 0).first(), u"401"_s);
        QCOMPARE(grid->RowCount(), 12);
        SongsGuiFixture::Click(window, u"OK"_s); // after the last page: the last page again
        QCOMPARE(grid->RowCount(), 12);
        // A new prefix lists from the first title not below it.
        prefix->setFocus();
        QCOMPARE(list->text(), u"&Lister"_s);
        prefix->setText(u"PSAUME 4"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(Column(*grid, 1).first(), u"Psaume 001"_s);
        QCOMPARE(list->text(), u"&Poursuivre"_s);
        prefix->setFocus();
        prefix->setText(u"Q"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(grid->RowCount(), 0);
        QCOMPARE(list->text(), u"&Lister"_s);
        // Leaving the window after a full page: the next listing starts from the box again.
        prefix->clear();
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(list->text(), u"&Poursuivre"_s);
        DoubleClickRow(grid, 1);
        QVERIFY(f.app().children.Find(u"VoirChant"_s));
        f.Activate(window);
        QCOMPARE(list->text(), u"&Lister"_s);
    }

    void keysAlikeInFiveCharactersAreAllListed()
    {
        SongsGuiFixture f;
        f.drive.AddSong(FixtureDrive::Song(u"Alléluia"_s, u"X"_s, u"SOL MINEUR"_s)); // 13
        f.drive.AddSong(FixtureDrive::Song(u"Zachée"_s, u"Y"_s, u"SOL MAJEUR"_s)); // 14
        QVERIFY(f.Start());
        auto *window = OpenBy<ListerChantsCles>(f, Command::ListerCles);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Lister les chants dans l'ordre alphabétique des clés"_s);
        QLineEdit *prefix = SongsGuiFixture::Box(window, u"Prefixe"_s);
        QTest::keyClicks(prefix, u"sol"_s);
        QCOMPARE(prefix->text(), u"SOL"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        Grid *grid = GridOf(window);
        QCOMPARE(Column(*grid, 1), (QStringList { u"13"_s, u"14"_s }));
        QCOMPARE(grid->RowText(1), u"SOL MAJEUR\t14\tZachée\tY\t"_s);
        QCOMPARE(prefix->text(), u"SOL MAJEUR"_s);
        QCOMPARE(Button(window, u"OK"_s)->text(), u"&Lister"_s);

        // A double click opens the viewer on the row's song, read from the number column.
        DoubleClickRow(grid, 0);
        auto *viewer = qobject_cast<VoirChant *>(f.app().children.Find(u"VoirChant"_s));
        QVERIFY(viewer);
        QCOMPARE(viewer->CurrentSong(), 13);
        // The listings leave the found songs alone.
        QVERIFY(f.app().session.foundSongs.Songs().isEmpty());

        f.Activate(window);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_K, Qt::ControlModifier);
        auto *preview
            = qobject_cast<PrintPreviewMDI *>(f.app().children.Find(u"PrintPreviewMDI"_s));
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), u"Liste de chants"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(),
            u"Clé\tN° Ch\tTitre\tAuteur(s)\tTempo\r\nSOL MINEUR\t13\tAlléluia\tX\t\r\n"
            "SOL MAJEUR\t14\tZachée\tY\t\r\n"_s);
    }
};

QTEST_MAIN(TestListingsWindows)
#include "tst_listings_windows.moc"
