#include "app/StartUp.h"

#include "app/App.h"

#include <QDir>

StartUp::StartUp(App &app, FolderChooser chooser)
    : m_app(app)
    , m_chooser(std::move(chooser))
{ }

bool StartUp::EnterRootFolder()
{
    // The root folder is made when missing; one that still cannot be entered (rights, a file
    // of that name) ends the start-up instead of retrying for ever.
    const QString root = m_app.session.folders.RootFolder();
    if (QDir::setCurrent(root))
        return true;
    QDir().mkpath(root);
    if (QDir::setCurrent(root))
        return true;
    m_app.prompter().Error(
        QStringLiteral("Impossible d'ouvrir le dossier ") + root + QStringLiteral("."));
    return false;
}

bool StartUp::Run(const QString &documentsFolder)
{
    Session &session = m_app.session;
    session.PrepareFolders(documentsFolder);
    if (!EnterRootFolder())
        return false;
    session.LoadSettings();
    while (!session.CanEnterDataFolder()) {
        if (m_chooser(m_app) == ChoixSuffixe::Outcome::Quit)
            return false;
    }
    m_app.progress.SetBusy(true);
    const FileResult opened = session.OpenFolder();
    m_app.progress.SetBusy(false);
    if (!opened.Ok())
        m_app.prompter().Error(opened.Message());
    return true;
}
