// Saved personal lists and the list printout, as the saved-lists dialog handles them: the boxes
// typed into, a button pressed (its question answered Yes), the dialog closed. The printout is
// written as lines ("points<TAB>style<TAB>text") and, when asked, as a PDF file.

#include "CliCommand.h"
#include "lists/ListPrintout.h"
#include "lists/PersonalListFile.h"
#include "lists/SavedLists.h"
#include "print/ParagraphDocument.h"
#include "print/PrintDocument.h"
#include "session/Session.h"
#include "util/FileResult.h"

#include <optional>

namespace {

QString PersonalListPath(const Session &session)
{
    return PersonalListFile::PathIn(session.folders);
}

// The list settings file, rewritten whole when a command changed the list's titles or number.
int SaveListSettings(CliContext &c)
{
    Session &session = c.session;
    if (session.listSettings.Save(session.ListSettingsPath()))
        return 0;
    c.Err(FileResult::CannotWrite(session.ListSettingsPath()).Message());
    return 1;
}

// The list number argument: a number, or nothing (with the message of a list not in the grid).
std::optional<int> ListArgument(CliContext &c)
{
    bool ok = false;
    const int n = c.args.value(0).trimmed().toInt(&ok);
    if (!ok)
        c.Err(SavedLists::MissingListMessage(c.args.value(0)));
    return ok ? std::optional<int>(n) : std::nullopt;
}

// lists
int Lists(CliContext &c)
{
    for (const SavedListRow &row : SavedLists::Rows(c.session.database))
        c.Out(row.title + u'\t' + QString::number(row.number));
    return 0;
}

// list-save [TITLE [SUBTITLE]] and list-save-new [TITLE [SUBTITLE]]
int Save(CliContext &c, bool newList, const char *usage)
{
    if (c.args.size() > 2) {
        c.Err(QStringLiteral("usage: ") + QString::fromUtf8(usage));
        return 64;
    }
    Session &session = c.session;
    ListSettings &list = session.listSettings;
    const QString title = c.args.size() > 0 ? SavedLists::TypedTitle(c.args[0]) : list.ListTitle;
    const QString subtitle
        = c.args.size() > 1 ? SavedLists::TypedSubtitle(c.args[1]) : list.ListSubtitle;
    const SavedListResult saved = SavedLists::Save(
        session.database, list, title, subtitle, PersonalListPath(session), newList);
    if (!saved.Ok()) {
        c.Err(saved.message);
        return 1;
    }
    list.ListTitle = title;
    list.ListSubtitle = subtitle;
    c.Out(QString::number(saved.number));
    return SaveListSettings(c);
}

// list-load N
int Load(CliContext &c)
{
    if (c.args.size() != 1) {
        c.Err(QStringLiteral("usage: list-load N"));
        return 64;
    }
    const std::optional<int> n = ListArgument(c);
    if (!n)
        return 1;
    Session &session = c.session;
    const SavedListResult loaded
        = SavedLists::Load(session.database, session.listSettings, *n, PersonalListPath(session));
    if (!loaded.Ok()) {
        c.Err(loaded.message);
        return 1;
    }
    return SaveListSettings(c);
}

// list-delete N
int Delete(CliContext &c)
{
    if (c.args.size() != 1) {
        c.Err(QStringLiteral("usage: list-delete N"));
        return 64;
    }
    const std::optional<int> n = ListArgument(c);
    if (!n)
        return 1;
    const SavedListResult deleted = SavedLists::Delete(c.session.database, *n);
    if (!deleted.Ok()) {
        c.Err(deleted.message);
        return 1;
    }
    return 0;
}

// The style column of a printed line: bold, italic or plain.
QString Style(const TextParagraph &paragraph)
{
    if (paragraph.bold)
        return QStringLiteral("B");
    return paragraph.italic ? QStringLiteral("I") : QStringLiteral("-");
}

// list-print [PDF]
int Print(CliContext &c)
{
    if (c.args.size() > 1) {
        c.Err(QStringLiteral("usage: list-print [PDF]"));
        return 64;
    }
    Session &session = c.session;
    PersonalListRows rows;
    const FileResult read = PersonalListFile::Load(PersonalListPath(session), rows);
    if (!read.Ok()) {
        c.Err(read.Message());
        return 1;
    }
    const ListSettings &list = session.listSettings;
    const QString caption = ListPrintout::Caption(list.ListTitle);
    const TextParagraphs paragraphs
        = ListPrintout::Paragraphs(session.database, list.ListTitle, list.ListSubtitle, rows);
    c.Out(caption);
    for (const TextParagraph &paragraph : paragraphs) {
        for (const QString &line : paragraph.Lines())
            c.Out(QString::number(paragraph.points) + u'\t' + Style(paragraph) + u'\t' + line);
    }
    if (c.args.isEmpty())
        return 0;
    PrintDocument document;
    ParagraphDocument::Build(document, paragraphs, session.settings.PrintFontName);
    if (!document.WritePdf(c.args[0], caption)) {
        c.Err(FileResult::CannotWrite(c.args[0]).Message());
        return 1;
    }
    return 0;
}

const CliCommand kLists("lists", "lists", Lists);
const CliCommand kListSave("list-save", "list-save [TITLE [SUBTITLE]]",
    [](CliContext &c) { return Save(c, false, "list-save [TITLE [SUBTITLE]]"); });
const CliCommand kListSaveNew("list-save-new", "list-save-new [TITLE [SUBTITLE]]",
    [](CliContext &c) { return Save(c, true, "list-save-new [TITLE [SUBTITLE]]"); });
const CliCommand kListLoad("list-load", "list-load N", Load);
const CliCommand kListDelete("list-delete", "list-delete N", Delete);
const CliCommand kListPrint("list-print", "list-print [PDF]", Print);

} // namespace
