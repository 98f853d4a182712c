#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QAction;
class QMenu;
class QPrinter;
class QUrl;

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// One message box: its text, its icon, its buttons and which of them (1-based) is the default.
// An empty caption means the application title.
struct MessageRequest
{
    QString text;
    PromptIcon icon = PromptIcon::Information;
    PromptButtons buttons = PromptButtons::Ok;
    QString caption;
    int defaultButton = 1;
};

// A file dialog: title, initial folder, suggested name, filter ("PDF (*.pdf)"), default suffix.
struct FileRequest
{
    QString caption;
    QString folder;
    QString suggestedName;
    QString filter;
    QString defaultSuffix;
    bool confirmOverwrite = true;
};

// Everything that asks the user something or hands something to the desktop goes through here:
// message boxes, questions, file, folder, colour and font choices, popup menus and the shell's
// "open". The program shows real dialogs; tests answer from a script and see what was asked.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // The main window once it exists: dialogs belong to it when no other window is active.
    void SetParent(QWidget *parent) { m_parent = parent; }
    QWidget *Parent() const { return m_parent; }
    // The window a dialog shows above: the modal window on top (the full-screen projection, a
    // settings dialog), else the active window, else the main window. A dialog parented to the
    // main window would stay hidden behind a full-screen window that asked for it.
    QWidget *DialogParent() const;
    void SetDefaultCaption(const QString &caption) { m_defaultCaption = caption; }
    const QString &DefaultCaption() const { return m_defaultCaption; }

    virtual PromptAnswer Message(const MessageRequest &request) = 0;
    // Empty when cancelled.
    virtual QString OpenFileName(const FileRequest &request) = 0;
    virtual QString SaveFileName(const FileRequest &request) = 0;
    virtual QString FolderName(const QString &caption, const QString &folder) = 0;
    // A Windows RGB colour; nothing when cancelled.
    virtual std::optional<int> Colour(int initialRgb, const QString &caption) = 0;
    virtual QStringList ScreenFonts() = 0;
    virtual QStringList PrinterFonts() = 0;
    // Shows the menu until an entry is chosen or the menu is dismissed. The chosen entry has been
    // triggered when this returns, so that its handler already ran; nullptr when dismissed.
    virtual QAction *PopupMenu(QMenu &menu, QAction *defaultEntry, const QPoint &globalPos) = 0;
    // The shell's "open" of a web address, an e-mail address or a document.
    virtual bool OpenUrl(const QUrl &url) = 0;
    // The print dialog: the user picks a printer and confirms; false when cancelled.
    virtual bool PrintSetup(QPrinter &printer) = 0;

    // Shortcuts for the common boxes.
    void Inform(const QString &text, const QString &caption = {});
    void Warn(const QString &text, const QString &caption = {});
    void Error(const QString &text, const QString &caption = {});
    PromptAnswer Ask(const QString &text, PromptButtons buttons, int defaultButton = 1,
        const QString &caption = {});

protected:
    QString CaptionOf(const QString &caption) const
    {
        return caption.isEmpty() ? m_defaultCaption : caption;
    }

private:
    QPointer<QWidget> m_parent;
    QString m_defaultCaption;
};
