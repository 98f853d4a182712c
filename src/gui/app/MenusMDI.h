#pragma once

#include <QMainWindow>
#include <functional>

class App;
class MainToolbar;
class MenuTree;
class QMdiArea;

// The frame: menus, the toolbar strip and the area where child windows live. It opens maximised,
// keeps the warning window in the middle of its client area, offers the update command once when
// the database is empty, and saves the settings when it closes. It knows no window group: the
// program hands it the function that registers them (WindowGroups::Register).
class MenusMDI : public QMainWindow
{
    Q_OBJECT
public:
    using GroupRegistration = std::function<void(App &, MenusMDI &)>;
    using WindowFactory = std::function<QWidget *()>;

    MenusMDI(App &app, const GroupRegistration &registerGroups);
    ~MenusMDI() override;

    QMdiArea *Area() const { return m_area; }
    MenuTree &Menus() const { return *m_menus; }
    MainToolbar &Toolbar() const { return *m_toolbar; }
    // Closes every child window and the frame (the quit command; not refused while editing).
    void QuitByProgram();
    // The warning window the frame keeps in the middle of its client area.
    void SetWarningWindow(WindowFactory factory) { m_warningFactory = std::move(factory); }
    // Loads the warning window when it is not open, and centres it.
    void ShowWarning();
    void RefreshCaption();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnActivated();

    App &m_app;
    QMdiArea *m_area;
    MenuTree *m_menus;
    MainToolbar *m_toolbar;
    WindowFactory m_warningFactory;
    bool m_updateOffered = false;
    bool m_quitting = false;
};
