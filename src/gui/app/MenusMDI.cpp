#include "app/MenusMDI.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/FrameCommands.h"
#include "app/MainToolbar.h"
#include "app/MenuTree.h"
#include "app/WindowHelpers.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

const auto kWarningName = QStringLiteral("Avertissement");

} // namespace

MenusMDI::MenusMDI(App &app, const GroupRegistration &registerGroups)
    : m_app(app)
    , m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MenusMDI"));
    m_area->setObjectName(QStringLiteral("ZoneMDI"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_area);
    m_area->viewport()->installEventFilter(this);
    setWindowIcon(QIcon(app.Popups().Picture(QStringLiteral("IconeRecueil"))));

    app.SetMainWindow(this);
    app.children.Attach(m_area);
    m_menus = new MenuTree(app, *this);
    m_toolbar = new MainToolbar(app, this);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    app.progress.SetBar(m_toolbar->ProgressBar());
    FrameCommands::Register(app, *this);
    registerGroups(app, *this);
    connect(&app, &App::captionChanged, this, &MenusMDI::RefreshCaption);

    if (app.session.folders.FolderCode() == QStringLiteral("RVX"))
        ShowWarning();
    RefreshCaption();
    WindowHelpers::EnforceMinimumSize(this, 9550, 7200);
}

MenusMDI::~MenusMDI()
{
    m_app.progress.SetBar(nullptr);
}

void MenusMDI::RefreshCaption()
{
    setWindowTitle(m_app.session.Caption());
}

void MenusMDI::ShowWarning()
{
    QWidget *warning = m_app.children.Find(kWarningName);
    if (!warning) {
        if (!m_warningFactory)
            return;
        warning = m_warningFactory();
        warning->setObjectName(kWarningName);
        QMdiSubWindow *sub = m_area->addSubWindow(warning, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setEnabled(false);
        sub->show();
    }
    ChildWindows::FitAndCentre(warning);
}

bool MenusMDI::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        OnActivated();
    return QMainWindow::event(event);
}

void MenusMDI::OnActivated()
{
    // An empty database leads straight to the update, once per run.
    if (m_updateOffered || m_app.session.database.Counts().SongCount != 0)
        return;
    m_updateOffered = true;
    QTimer::singleShot(0, this, [this] { m_app.router.Run(Command::MiseAJour); });
}

void MenusMDI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    WindowHelpers::EnforceMinimumSize(this, 9550, 7200);
}

bool MenusMDI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::Resize && !isMinimized())
        ShowWarning();
    return QMainWindow::eventFilter(watched, event);
}

void MenusMDI::QuitByProgram()
{
    m_quitting = true;
    m_app.children.CloseAll();
    close();
    m_quitting = false;
}

void MenusMDI::closeEvent(QCloseEvent *event)
{
    if ((!m_quitting && m_app.session.shared.IsEditing()) || !m_app.children.CloseAll()) {
        event->ignore();
        return;
    }
    if (!m_app.session.SaveSettings())
        m_app.prompter().Error(Session::SettingsNotSavedMessage());
    event->accept();
}
