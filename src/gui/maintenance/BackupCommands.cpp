/*
 * Wires the backup and restore commands to the router and runs each one. The settings are first
 * written to disk, then a zip file name is asked for in the songs documents folder, and the core
 * Backup or Restore does the work. The result's status decides which kind of message is shown. The
 * restore runs inside Session::ReplaceFolderFiles, and that call's own StartResult message, when
 * not empty, is shown as an error after the restore's message.
 */
#include "maintenance/BackupCommands.h"

#include "app/App.h"
#include "maintenance/Backup.h"
#include "maintenance/Restore.h"

namespace {

// Both commands share this dialog request: a zip filter with "zip" as the default suffix, opening
// in the songs documents folder.
FileRequest ZipRequest(App &app, const QString &caption, const QString &suggestedName)
{
    FileRequest request;
    request.caption = caption;
    request.folder = app.session.folders.SongsDocumentsFolder;
    request.suggestedName = suggestedName;
    request.filter = QStringLiteral("Fichier au format zip (*.zip)");
    request.defaultSuffix = QStringLiteral("zip");
    return request;
}

// What the archive will hold, and what a restore reloads, is what is on disk: the settings
// changed in memory go there first.
void SaveSettings(App &app)
{
    // A failed save is reported but does not stop the command: the backup or restore goes on with
    // whatever settings the disk already holds.
    if (!app.session.SaveSettings())
        app.prompter().Error(Session::SettingsNotSavedMessage());
}

} // namespace

void BackupCommands::Register(App &app)
{
    // The handlers capture app by reference, so app must outlive the router's handlers.
    app.router.SetHandler(Command::Sauvegarder, [&app] { Sauvegarder(app); });
    app.router.SetHandler(Command::Restaurer, [&app] { Restaurer(app); });
}

void BackupCommands::Sauvegarder(App &app)
{
    SaveSettings(app);
    Prompter &prompter = app.prompter();
    const BackupResult result
        = Backup(app.session.database).Run([&app, &prompter](const QString &suggestedName) {
              return prompter.SaveFileName(
                  ZipRequest(app, QStringLiteral("Enregistrer sous..."), suggestedName));
          });
    // Any status other than Done or Failed shows no message.
    if (result.status == BackupResult::Status::Done)
        prompter.Inform(result.message);
    else if (result.status == BackupResult::Status::Failed)
        prompter.Error(result.message);
}

void BackupCommands::Restaurer(App &app)
{
    // The router closed every child window; one that refused would show a database replaced
    // under it.
    if (!app.children.CloseAll())
        return;
    SaveSettings(app);
    Session &session = app.session;
    Prompter &prompter = app.prompter();
    const QString archive = prompter.OpenFileName(
        ZipRequest(app, QStringLiteral("Restaurer le fichier de sauvegarde"),
            QStringLiteral("Cantrelo.") + session.folders.FolderCode() + QStringLiteral("*.zip")));
    // No file chosen means nothing is restored and the folder files are left untouched.
    if (archive.isEmpty())
        return;
    RestoreResult result;
    // result is assigned inside the callback, so it is read only after ReplaceFolderFiles has
    // returned.
    const Session::StartResult reopened = session.ReplaceFolderFiles(
        [&] { result = Restore(session.folders, app.progress).Run(archive); }, true);
    // The caption is refreshed whatever the outcome, since the folder's files may have been
    // replaced.
    emit app.captionChanged();
    switch (result.status) {
    case RestoreResult::Status::Done: {
        // Success uses a plain message with no icon, unlike the Inform and Error of the other two
        // cases.
        MessageRequest done;
        done.text = result.message;
        done.icon = PromptIcon::None;
        prompter.Message(done);
        break;
    }
    case RestoreResult::Status::Invalid:
        prompter.Inform(result.message);
        break;
    case RestoreResult::Status::Failed:
        prompter.Error(result.message);
        break;
    }
    if (!reopened.message.isEmpty())
        prompter.Error(reopened.message);
}
