// The search by words of the lyrics: the rebuild question while the concordance is not built,
// the rows and their order, and the found songs handed on when the window is left.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "platform/Grid.h"
#include "search/Rechercher_Dans_Textes.h"
#include "songs/VoirChant.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The question keeps its \r\n break, and the prompter's recorded text is compared to it byte for
// byte.
const QString kQuestion = u"Voulez-vous mettre à jour le fichier de concordance ?\r\n"
                          u"(Opération qui peut être fort longue)"_s;

// The command is only requested through the router; processEvents lets the window open, and the
// cast gives null when no child of that name exists.
Rechercher_Dans_Textes *OpenSearch(SongsGuiFixture &f)
{
    f.app().router.Run(Command::ChercherTexte);
    QCoreApplication::processEvents();
    return qobject_cast<Rechercher_Dans_Textes *>(
        f.app().children.Find(u"Rechercher_Dans_Textes"_s));
}

// Collects one column's cells from top to bottom, in the order the grid shows them.
QStringList Column(const Grid &grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.append(grid.CellText(row, column));
    return cells;
}

} // namespace

class TestTextSearch : public QObject
{
    Q_OBJECT

private slots:
    // When the concordance is declined, the file exists but stays empty, and the question asks
    // Yes, No or Cancel with default button 2.
    void rebuildIsOfferedUntilAccepted()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        const QString file = f.drive.TextFolder() + u"/KVL_CCDC.RVX"_s;
        f.prompter().AnswerMessage(PromptAnswer::No);
        auto *search = OpenSearch(f);
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), u"Rechercher un chant par son texte"_s);
        QCOMPARE(f.prompter().Last().text, kQuestion);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Question);
        QCOMPARE(f.prompter().Last().buttons, PromptButtons::YesNoCancel);
        QCOMPARE(f.prompter().Last().defaultButton, 2);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFile(file).size(), 0);

        // Declined, the question comes back at the next activation; accepted, it stops.
        f.app().router.Run(Command::Voir);
        QCoreApplication::processEvents();
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.Activate(search);
        QCOMPARE(f.prompter().shown.size(), 2);
        QVERIFY(QFile(file).size() > 0);
        f.Activate(f.app().children.Find(u"VoirChant"_s));
        f.Activate(search);
        QCOMPARE(f.prompter().shown.size(), 2);

        // "&MAJ concordance" asks each time; Cancel changes nothing.
        f.prompter().AnswerMessage(PromptAnswer::Cancel);
        // Cancel on the button's question leaves the built file as it is and the progress bar at
        // 0.
        SongsGuiFixture::Click(search, u"Maj_Concordance"_s);
        QCOMPARE(f.prompter().shown.size(), 3);
        QVERIFY(QFile(file).size() > 0);
        QCOMPARE(search->findChild<QProgressBar *>(u"ProgressBar1"_s)->value(), 0);
    }

    void rowsAreSortedAndBecomeTheFoundSongs()
    {
        SongsGuiFixture f;
        // Song 3 gets its own lyrics, so its row shows the matching line Refrain du trois, while
        // the other songs show Refrain.
        f.drive.WriteText(f.drive.TextFolder() + u"/PRG3.TXT"_s, { u"Refrain du trois"_s });
        QVERIFY(f.Start());
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        auto *search = OpenSearch(f);
        QVERIFY(search);
        auto *grid = search->findChild<Grid *>(u"ListeChants"_s);
        QVERIFY(grid->HasPicture());

        SongsGuiFixture::Box(search, u"TexteCherche"_s)->setText(u"REFRAIN"_s);
        SongsGuiFixture::Click(search, u"OK"_s);
        // The picture shown in the empty grid is removed once the search has results.
        QVERIFY(!grid->HasPicture());
        QCOMPARE(grid->RowCount(), 12);
        // Titles sort as text, not by number, so Chant 10 and Chant 11 come before Chant 2.
        QCOMPARE(Column(*grid, 1).first(4),
            (QStringList { u"Chant 1"_s, u"Chant 10"_s, u"Chant 11"_s, u"Chant 2"_s }));
        // Each row joins number, title, author and the matching line with tabs.
        QCOMPARE(grid->RowText(3), u"2\tChant 2\tAuteur\tRefrain"_s);
        QCOMPARE(grid->RowText(4), u"3\tChant 3\tAuteur\tRefrain du trois"_s);
        QCOMPARE(grid->SelectedRow(), 0);
        QCOMPARE(QApplication::focusWidget(), grid);

        // Leaving the window hands its songs on, in the order shown.
        f.app().router.Run(Command::Voir);
        QCoreApplication::processEvents();
        // Leaving for the viewer hands on all twelve songs in the grid's order: At(1) is 10, the
        // song in the second row.
        QCOMPARE(f.app().session.foundSongs.Songs().size(), 12);
        QCOMPARE(f.app().session.foundSongs.At(1), qint16(10));

        f.Activate(search);
        // No song matches both words, so the grid empties, the focus goes back to the box, and
        // leaving hands on an empty list.
        SongsGuiFixture::Box(search, u"TexteCherche"_s)->setText(u"REFRAIN COUPLET"_s);
        SongsGuiFixture::Click(search, u"OK"_s);
        QCOMPARE(grid->RowCount(), 0);
        QCOMPARE(QApplication::focusWidget(), SongsGuiFixture::Box(search, u"TexteCherche"_s));
        f.Activate(f.app().children.Find(u"VoirChant"_s));
        QVERIFY(f.app().session.foundSongs.Songs().isEmpty());
    }
};

QTEST_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
