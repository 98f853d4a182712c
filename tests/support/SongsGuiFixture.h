#pragma once

#include "FixtureDrive.h"
#include "GuiApp.h"

#include <QString>
#include <memory>

class App;
class QLineEdit;
class QWidget;
class ScriptedPrompter;

// A program run over a small song database for the song windows' tests: twelve publisher songs
// "Chant 1" ... "Chant 12" (song 12 with translated titles), the administrators Alpha (1, run by
// Beta) and Beta (2), the songbooks CHR (in use, song 7 is CHR 12), OLD (not in use, holds song
// 7) and DUO, and the main window at 1280 x 800. Tests add what they need before Start().
class SongsGuiFixture
{
public:
    SongsGuiFixture();
    ~SongsGuiFixture();

    FixtureDrive drive;

    // Opens the program on the drive; false when it did not start.
    bool Start();
    App &app() const;
    ScriptedPrompter &prompter() const;
    QString LyricsFile(const QString &name) const { return drive.TextFolder() + u'/' + name; }

    // The child window of that name, brought to the front by its command (with a song handed
    // over when song is not 0), or nullptr.
    template <typename Window> Window *Open(int song = 0)
    {
        return qobject_cast<Window *>(OpenWindow(Window::staticMetaObject.className(), song));
    }
    // Makes the window the active child of the frame, as a click on it would.
    void Activate(QWidget *window);

    static QLineEdit *Box(QWidget *window, const QString &name);
    static void Click(QWidget *window, const QString &buttonName);
    static QString LabelText(QWidget *window, const QString &name);

private:
    QWidget *OpenWindow(const char *className, int song);

    std::unique_ptr<GuiApp> m_gui;
};
