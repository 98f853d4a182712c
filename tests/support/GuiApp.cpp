#include "GuiApp.h"

#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "groups/WindowGroups.h"

#include <QTest>

GuiApp::GuiApp(const QString &drive)
{
    auto prompter = std::make_unique<ScriptedPrompter>();
    m_prompter = prompter.get();
    m_app = std::make_unique<App>(drive, std::move(prompter));
}

GuiApp::~GuiApp()
{
    m_frame.reset();
    m_app.reset();
}

bool GuiApp::Start(StartUp::FolderChooser chooser)
{
    if (!chooser) {
        chooser = [](App &) {
            QTest::qFail("Unexpected folder-code dialog", __FILE__, __LINE__);
            return ChoixSuffixe::Outcome::Quit;
        };
    }
    StartUp startUp(*m_app, chooser);
    return startUp.Run(m_app->session.folders.Drive());
}

MenusMDI &GuiApp::Frame()
{
    if (!m_frame) {
        m_frame = std::make_unique<MenusMDI>(*m_app, WindowGroups::Register);
        // An empty database offers the update at the frame's first activation: its window would
        // wait for a user no test has. A test of that offer sets its own handler afterwards.
        if (m_app->session.database.Counts().SongCount == 0)
            m_app->router.RemoveHandler(Command::MiseAJour);
        m_frame->resize(1280, 800);
        m_frame->show();
        QCoreApplication::processEvents();
    }
    return *m_frame;
}
