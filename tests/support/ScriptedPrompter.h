#pragma once

#include "platform/Prompter.h"

#include <QUrl>
#include <deque>

// The prompter of the GUI tests: every prompt is answered from a script given beforehand and
// recorded with what it showed (text, icon, caption, buttons; a menu's entries and their state).
// A prompt the script does not expect fails the running test, and so do answers left unused
// when the prompter is destroyed.
class ScriptedPrompter : public Prompter
{
public:
    enum class Kind { Message, OpenFile, SaveFile, Folder, Colour, Menu, Print };

    struct MenuEntry
    {
        QString name;
        QString text;
        bool enabled = true;
        bool visible = true;
        bool isDefault = false;
        bool separator = false;
    };

    struct Shown
    {
        Kind kind = Kind::Message;
        QString text;
        QString caption;
        PromptIcon icon = PromptIcon::None;
        PromptButtons buttons = PromptButtons::Ok;
        int defaultButton = 1;
        FileRequest file;
        QList<MenuEntry> menu;
        // The window the dialog would show above (message boxes, file and colour dialogs).
        QPointer<QWidget> parent;

        const MenuEntry *Entry(const QString &name) const;
    };

    ~ScriptedPrompter() override;

    // The script, answered in order.
    void AnswerMessage(PromptAnswer answer);
    void AnswerFile(const QString &path); // open, save and folder dialogs; empty = cancelled
    void AnswerColour(std::optional<int> rgb);
    void ChooseMenuEntry(const QString &objectName); // empty = menu dismissed
    void SetFonts(const QStringList &fonts) { m_fonts = fonts; }
    // The print dialog: confirmed with the printer writing PDF to that file; empty = cancelled.
    void AnswerPrint(const QString &pdfFile);

    QList<Shown> shown;
    QList<QUrl> openedUrls;
    const Shown &Last() const { return shown.constLast(); }
    int Pending() const { return int(m_script.size()); }

    PromptAnswer Message(const MessageRequest &request) override;
    QString OpenFileName(const FileRequest &request) override;
    QString SaveFileName(const FileRequest &request) override;
    QString FolderName(const QString &caption, const QString &folder) override;
    std::optional<int> Colour(int initialRgb, const QString &caption) override;
    QStringList ScreenFonts() override { return m_fonts; }
    QStringList PrinterFonts() override { return m_fonts; }
    QAction *PopupMenu(QMenu &menu, QAction *defaultEntry, const QPoint &globalPos) override;
    bool OpenUrl(const QUrl &url) override;
    bool PrintSetup(QPrinter &printer) override;

private:
    struct Answer
    {
        Kind kind;
        PromptAnswer message = PromptAnswer::Cancel;
        QString text;
        std::optional<int> colour;
    };

    // The next answer when it is of that kind; otherwise the test fails.
    std::optional<Answer> Take(Kind kind, const QString &what);
    QString FileAnswer(Kind kind, const FileRequest &request);

    std::deque<Answer> m_script;
    QStringList m_fonts { QStringLiteral("Arial"), QStringLiteral("Times New Roman") };
};
