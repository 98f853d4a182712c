/*
 * Writes one song's printout to a PDF file. Write gathers the song's print content, chooses the
 * reference to print it under, lays the page out from the session's print settings and contract
 * number, builds a print document from that layout and writes it with the song's title line as the
 * document title. Any failure prints a message on the error stream and gives exit code 1;
 * WriteFailure builds the message for a file that cannot be written.
 */
#include "SongSheetPdf.h"

#include "CliCommand.h"
#include "print/PrintDocument.h"
#include "print/SongPrintContent.h"
#include "print/SongPrintOptions.h"
#include "print/SongPrintout.h"
#include "print/SongSheet.h"
#include "session/Session.h"
#include "util/AnsiCase.h"
#include "util/NumberText.h"

QString SongSheetPdf::WriteFailure(const QString &file)
{
    return QStringLiteral("Impossible d'écrire le fichier ") + file + u'.';
}

int SongSheetPdf::Write(CliContext &c, const SongEntryResult &found, const QString &entry,
    const std::optional<QString> &reference, const QString &file)
{
    Session &session = c.session;
    const std::optional<SongPrintContent> content
        = SongPrintContent::Gather(session.database, found.song);
    if (!content) {
        c.Err(found.message);
        return 1;
    }
    if (!content->lyricsFound) {
        c.Err(QStringLiteral("Fichier des paroles vide"));
        return 1;
    }
    // A song asked for by its reference is printed under it; by its number, under the first
    // "OREUN" reference or the first one.
    QString printed
        = NumberText::IsNumeric(entry) ? QString() : AnsiCase::upper(entry).left(kReferenceLength);
    // A numeric entry, or one that is only blanks, leaves printed blank, so the song's default
    // reference is used.
    if (printed.trimmed().isEmpty())
        printed = content->DefaultReference();
    // A reference passed in replaces both, cut to the box's 15 characters.
    if (reference)
        printed = reference->left(kReferenceLength);
    const SongPrintLayout layout
        = SongPrintout::Lay(*content, SongPrintOptions::FromSettings(session.settings), printed,
            session.listSettings.ContractNumber);
    PrintDocument document;
    SongSheet::Build(document, layout);
    if (!document.WritePdf(file, content->titleLine)) {
        c.Err(WriteFailure(file));
        return 1;
    }
    return 0;
}
