// Printouts as the user waits for them: a 60-line song's sheet built for the preview and
// written to PDF, and Ctrl+K on a 5,000-row list (clipboard copy, table laid out, preview
// drawn) with that table written to PDF.

#include "BenchCase.h"
#include "BenchSong.h"
#include "platform/DocumentPreview.h"
#include "platform/Grid.h"
#include "platform/GridTable.h"
#include "print/ListPrintTexts.h"
#include "print/PrintDocument.h"
#include "print/SongPrintContent.h"
#include "print/SongPrintOptions.h"
#include "print/SongPrintout.h"
#include "print/SongSheet.h"
#include "session/Session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr int kSong = 3;
constexpr int kRows = 5000;

struct Desk
{
    QTemporaryDir out;
    PrintDocument song;
    PrintDocument table;
    std::unique_ptr<Grid> grid;
    std::unique_ptr<DocumentPreview> preview;
};

Desk &TheDesk()
{
    static Desk desk;
    return desk;
}

// 12 stanzas of four lines with blank lines between them: 59 lines, then the copyright line.
void Write60LineSong(Session &s)
{
    BenchSong::WriteStanzas(s, kSong, 12,
        QStringLiteral("Strophe %1, ligne %2 : louange au Dieu de toute grâce"),
        QStringLiteral("© Texte libre de droits"));
}

int BuildSong(Session &s)
{
    const auto content = SongPrintContent::Gather(s.database, kSong);
    const SongPrintLayout layout
        = SongPrintout::Lay(*content, SongPrintOptions::FromSettings(s.settings),
            content->DefaultReference(), s.listSettings.ContractNumber);
    SongSheet::Build(TheDesk().song, layout);
    return int(content->lyrics.size());
}

void FillGrid(Session &)
{
    Desk &desk = TheDesk();
    if (desk.grid)
        return;
    desk.grid = std::make_unique<Grid>();
    desk.grid->SetColumns({ QStringLiteral("Titre"), QStringLiteral("N°"), QStringLiteral("Clé") });
    desk.grid->SetColumnWidthTwips(0, 5000);
    desk.grid->SetColumnWidthTwips(1, 800);
    desk.grid->SetColumnWidthTwips(2, 1000);
    desk.grid->SetRedraw(false);
    for (int row = 1; row <= kRows; ++row)
        desk.grid->AddRow(QStringLiteral("Chant numéro %1 de la liste\t%1\tSol").arg(row));
    desk.grid->SetRedraw(true);
    desk.preview = std::make_unique<DocumentPreview>();
    desk.preview->resize(1200, 800);
}

// What Ctrl+K does before the user sees the preview.
int PrintTable(Session &s)
{
    Desk &desk = TheDesk();
    const ListTableSource list = GridTable::Source(*desk.grid, 3);
    QGuiApplication::clipboard()->setText(ListPrintTexts::ClipboardText(list.Texts(3)));
    ListDocument::BuildTable(
        desk.table, list, 3, QStringLiteral("Liste de chants"), s.settings.PrintFontName);
    desk.preview->SetDocument(&desk.table);
    desk.preview->grab();
    return kRows;
}

const BenchCase kSongPreview(
    QStringLiteral("song sheet, 60 lines: preview built"), 500,
    [](Session &s) { Write60LineSong(s); }, BuildSong);
const BenchCase kSongPdf(
    QStringLiteral("song sheet, 60 lines: written to PDF"), 510, [](Session &s) { BuildSong(s); },
    [](Session &) {
        TheDesk().song.WritePdf(TheDesk().out.filePath(QStringLiteral("chant.pdf")));
        return 60;
    });
const BenchCase kTable(
    QStringLiteral("Ctrl+K, 5,000 x 3: clipboard, table, preview"), 520, FillGrid, PrintTable);
const BenchCase kTablePdf(
    QStringLiteral("Ctrl+K, 5,000 x 3: written to PDF"), 530,
    [](Session &s) {
        FillGrid(s);
        if (TheDesk().table.PageCount() == 0)
            PrintTable(s);
    },
    [](Session &) {
        TheDesk().table.WritePdf(TheDesk().out.filePath(QStringLiteral("liste.pdf")));
        return kRows;
    },
    5);

} // namespace
