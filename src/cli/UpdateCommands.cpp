// Publisher update, text export and the demo update medium.

#include "CliCommand.h"
#include "DemoDatabase.h"
#include "maintenance/DatabaseUpdate.h"
#include "maintenance/TextExport.h"
#include "session/Session.h"

#include <QRegularExpression>

namespace {

// Seven "O"/"N" for boxes 0-6; a value of another form is refused.
bool ParseFields(const QString &text, UpdateMerge::Fields &fields)
{
    // Exactly seven characters, each O or N: "OONNOOO" passes, "OON" and "oonnooo" do not, and
    // fields is then left as it was.
    static const QRegularExpression kForm(QStringLiteral("^[ON]{7}$"));
    if (!kForm.match(text).hasMatch())
        return false;
    fields = UpdateMerge::FieldsOf(text);
    return true;
}

int Update(CliContext &c)
{
    Session &s = c.session;
    // The saved option string gives the defaults; --fields replaces them in this local copy.
    UpdateMerge::Fields fields = UpdateMerge::FieldsOf(s.settings.UpdateOptionString);
    QString dir;
    for (int i = 0; i < c.args.size(); ++i) {
        // The first argument that is neither --fields nor its value is the directory, resolved by
        // PathArgument; later ones are ignored.
        if (c.args[i] == QStringLiteral("--fields") && i + 1 < c.args.size()) {
            if (!ParseFields(c.args[++i], fields)) {
                c.Err(QStringLiteral("--fields : sept caractères O ou N attendus"));
                return 64;
            }
        } else if (dir.isEmpty()) {
            dir = c.PathArgument(i);
        }
    }
    if (dir.isEmpty()) {
        c.Err(QStringLiteral("usage: update DIR [--fields XXXXXXX]"));
        return 64;
    }
    UpdateResult result;
    // The update runs inside the callback given to ReplaceFolderFiles and writes its outcome into
    // result by reference; reopened carries that call's own message.
    const Session::StartResult reopened = s.ReplaceFolderFiles(
        [&] {
            result = DatabaseUpdate(s.folders, s.database.progress())
                         .Run(UpdateSource::Folder(dir), fields);
        },
        false);
    // Only a Done status counts as success; otherwise the update's message goes to the error
    // stream with exit code 1.
    if (result.status != UpdateResult::Status::Done) {
        c.Err(result.message);
        return 1;
    }
    // The count lines come first, then the report's other lines; a message from reopening is
    // printed on the error stream but leaves the exit code at 0.
    for (const QString &line : result.report.CountLines() + result.report.lines)
        c.Out(line);
    if (!reopened.message.isEmpty())
        c.Err(reopened.message);
    return 0;
}

int Export(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: export DIR"));
        return 64;
    }
    const QString dir = c.PathArgument(0);
    Session &s = c.session;
    // Each kind is written in turn and its path printed; the first failure stops the loop with
    // exit code 1, after the earlier paths were printed.
    for (TextExport::Kind kind : TextExport::kKinds) {
        const TextExport::Result result
            = TextExport::Write(s.database, kind, dir, s.database.progress());
        if (!result.ok) {
            c.Err(result.message);
            return 1;
        }
        c.Out(result.path);
    }
    return 0;
}

int MakeDemoUpdate(CliContext &c)
{
    int synthetic = 0;
    QString dir;
    // --songs N sets the synthetic count, which stays 0 when absent and becomes 0 when N is not a
    // number; the first other argument is the directory.
    for (int i = 0; i < c.args.size(); ++i) {
        if (c.args[i] == QStringLiteral("--songs") && i + 1 < c.args.size())
            synthetic = c.args[++i].toInt();
        else if (dir.isEmpty())
            dir = c.PathArgument(i);
    }
    if (dir.isEmpty()) {
        c.Err(QStringLiteral("usage: make-demo-update DIR [--songs N]"));
        return 64;
    }
    QString error;
    const QString medium
        = DemoDatabase::WriteUpdateMedium(dir, c.session.folders.FolderCode(), synthetic, &error);
    // An empty path is taken as failure, and error is printed with exit code 1.
    if (medium.isEmpty()) {
        c.Err(error);
        return 1;
    }
    c.Out(medium);
    return 0;
}

const CliCommand kUpdate("update", "update DIR [--fields XXXXXXX]", Update);
const CliCommand kExport("export", "export DIR", Export);
const CliCommand kMakeDemoUpdate(
    "make-demo-update", "make-demo-update DIR [--songs N]", MakeDemoUpdate);

} // namespace
