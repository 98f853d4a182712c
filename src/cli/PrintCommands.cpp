// Printouts written to PDF files, as the print windows build them.

#include "CliCommand.h"
#include "SongSheetPdf.h"
#include "print/ListDocument.h"
#include "print/ListPrintTexts.h"
#include "print/PrintDocument.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "util/AnsiCase.h"
#include "util/TextFile.h"

#include <QFile>

namespace {

// The reference as the print window's box holds it: letters upper-cased, 15 characters at most.
QString TypedReference(const QString &text)
{
    return AnsiCase::upper(text).left(SongSheetPdf::kReferenceLength);
}

// print-song ENTRY FILE.pdf [--ref TEXT]
int PrintSong(CliContext &c)
{
    QStringList args = c.args;
    std::optional<QString> typed;
    // "--ref" with no value after it stays in the arguments, so the count check below fails. For
    // example, "print-song 12 out.pdf --ref" leaves three arguments and prints the usage.
    const qsizetype ref = args.indexOf(QStringLiteral("--ref"));
    if (ref >= 0 && ref + 1 < args.size()) {
        typed = TypedReference(args[ref + 1]);
        args.remove(ref, 2);
    }
    if (args.size() != 2) {
        c.Err(QStringLiteral("usage: print-song ENTRY FILE.pdf [--ref TEXT]"));
        return 64;
    }
    // The entry is trimmed before lookup, and the trimmed text is what Write receives.
    const QString entry = args[0].trimmed();
    const SongEntryResult found
        = SongLookup::ReadSongEntry(c.session.database, entry, CountStyle::SignBlank);
    // A failed lookup is passed to Write in found, not handled here.
    return SongSheetPdf::Write(c, found, entry, typed, args[1]);
}

// One list row from a line of the file: cells split by tabs, "\n" standing for a line break.
QStringList Cells(const QString &line)
{
    QStringList cells = line.split(u'\t');
    for (QString &cell : cells)
        cell.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return cells;
}

// print-table TITLE WIDTHS IN.tsv OUT.pdf
int PrintTable(CliContext &c)
{
    if (c.args.size() != 4) {
        c.Err(QStringLiteral("usage: print-table TITLE WIDTHS IN.tsv OUT.pdf"));
        return 64;
    }
    ListTableSource list;
    // WIDTHS is a comma list of twips, blanks allowed: "1440, 2880" gives two columns. One bad or
    // negative width stops the command with 1 before the input file is read.
    for (const QString &width : c.args[1].split(u',')) {
        bool ok = false;
        const int twips = width.trimmed().toInt(&ok);
        if (!ok || twips < 0) {
            c.Err(QStringLiteral("Largeurs de colonnes incorrectes : ") + c.args[1]);
            return 1;
        }
        list.widthsTwips.append(twips);
    }
    QFile in(c.args[2]);
    if (!in.open(QIODevice::ReadOnly)) {
        c.Err(QStringLiteral("Impossible de lire le fichier ") + c.args[2] + u'.');
        return 1;
    }
    // CRLF line ends are accepted, and trailing empty lines are dropped before counting.
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A header and at least one row are needed; otherwise nothing is printed, no PDF is written
    // and 0 is returned.
    if (lines.size() < 2)
        return 0;
    // The column count comes from WIDTHS, not from the header, and rows are kept with however many
    // cells they have.
    const int columns = int(list.widthsTwips.size());
    list.header = Cells(lines[0]);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::vector<PrintTableCell> row;
        for (const QString &text : Cells(lines[i])) {
            PrintTableCell cell;
            cell.text = text;
            row.push_back(cell);
        }
        list.rows.push_back(std::move(row));
    }
    ListDocument::StripeRows(list);
    // The clipboard text goes to standard output before the PDF is built, so it appears even if
    // writing the PDF fails.
    c.Raw(ListPrintTexts::ClipboardText(list.Texts(columns)));
    const QString title = c.args[0];
    PrintDocument document;
    ListDocument::BuildTable(document, list, columns, title, c.session.settings.PrintFontName);
    // The PDF is given the preview caption built from the title.
    if (!document.WritePdf(c.args[3], ListPrintTexts::PreviewCaption(title))) {
        c.Err(SongSheetPdf::WriteFailure(c.args[3]));
        return 1;
    }
    return 0;
}

// pdf-names TITLE
int PdfNames(CliContext &c)
{
    if (c.args.size() != 1) {
        c.Err(QStringLiteral("usage: pdf-names TITLE"));
        return 64;
    }
    const QString caption = ListPrintTexts::PreviewCaption(c.args[0]);
    c.Out(caption);
    // Three lines: the caption, a file name made from the caption, and a file name made from the
    // raw title.
    c.Out(ListPrintTexts::SanitizeFileName(caption) + QStringLiteral(".pdf"));
    c.Out(ListPrintTexts::SanitizeFileName(c.args[0]) + QStringLiteral(".pdf"));
    return 0;
}

const CliCommand kPrintSong("print-song", "print-song ENTRY FILE.pdf [--ref TEXT]", PrintSong);
const CliCommand kPrintTable("print-table", "print-table TITLE WIDTHS IN.tsv OUT.pdf", PrintTable);
const CliCommand kPdfNames("pdf-names", "pdf-names TITLE", PdfNames);

} // namespace
