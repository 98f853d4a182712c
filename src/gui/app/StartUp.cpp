#include "app/StartUp.h"

#include "app/App.h"

StartUp::StartUp(App &app, FolderChooser chooser)
    : m_app(app)
    , m_chooser(std::move(chooser))
{ }

Session::FolderChooser StartUp::Chooser()
{
    return [this](Session &) { return m_chooser(m_app) != ChoixSuffixe::Outcome::Quit; };
}

bool StartUp::Run(const QString &documentsFolder)
{
    Session::StartOptions options;
    options.documentsFolder = documentsFolder;
    options.chooseFolder = Chooser();
    const Session::StartResult result = m_app.session.Start(options);
    if (!result.message.isEmpty())
        m_app.prompter().Error(result.message);
    return result.Opened();
}

bool StartUp::ChangeFolder()
{
    if (!m_app.children.CloseAll())
        return true;
    const Session::StartResult result = m_app.session.ChangeFolder(Chooser());
    if (!result.Opened())
        return false;
    emit m_app.captionChanged();
    if (!result.message.isEmpty())
        m_app.prompter().Error(result.message);
    return true;
}
