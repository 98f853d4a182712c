#include "ScriptedPrompter.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QTest>

namespace {

const char *NameOf(ScriptedPrompter::Kind kind)
{
    switch (kind) {
    case ScriptedPrompter::Kind::Message:
        return "message box";
    case ScriptedPrompter::Kind::OpenFile:
        return "open-file dialog";
    case ScriptedPrompter::Kind::SaveFile:
        return "save-file dialog";
    case ScriptedPrompter::Kind::Folder:
        return "folder dialog";
    case ScriptedPrompter::Kind::Colour:
        return "colour dialog";
    case ScriptedPrompter::Kind::Menu:
        return "popup menu";
    case ScriptedPrompter::Kind::Print:
        return "print dialog";
    }
    return "prompt";
}

void Fail(const QString &message)
{
    QTest::qFail(message.toUtf8().constData(), __FILE__, __LINE__);
}

} // namespace

const ScriptedPrompter::MenuEntry *ScriptedPrompter::Shown::Entry(const QString &name) const
{
    for (const MenuEntry &entry : menu) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

ScriptedPrompter::~ScriptedPrompter()
{
    if (!m_script.empty() && !QTest::currentTestFailed())
        Fail(QStringLiteral("%1 scripted answer(s) never asked for").arg(m_script.size()));
}

void ScriptedPrompter::AnswerMessage(PromptAnswer answer)
{
    m_script.push_back({ Kind::Message, answer, {}, {} });
}

void ScriptedPrompter::AnswerFile(const QString &path)
{
    // The dialog kind is checked loosely: any file or folder dialog takes this answer.
    m_script.push_back({ Kind::OpenFile, PromptAnswer::Ok, path, {} });
}

void ScriptedPrompter::AnswerColour(std::optional<int> rgb)
{
    m_script.push_back({ Kind::Colour, PromptAnswer::Ok, {}, rgb });
}

void ScriptedPrompter::AnswerPrint(const QString &pdfFile)
{
    m_script.push_back({ Kind::Print, PromptAnswer::Ok, pdfFile, {} });
}

void ScriptedPrompter::ChooseMenuEntry(const QString &objectName)
{
    m_script.push_back({ Kind::Menu, PromptAnswer::Ok, objectName, {} });
}

std::optional<ScriptedPrompter::Answer> ScriptedPrompter::Take(Kind kind, const QString &what)
{
    const bool fileKind = kind == Kind::OpenFile || kind == Kind::SaveFile || kind == Kind::Folder;
    const bool matches = !m_script.empty()
        && (m_script.front().kind == kind || (fileKind && m_script.front().kind == Kind::OpenFile));
    if (!matches) {
        Fail(QStringLiteral("Unexpected %1: %2").arg(QString::fromLatin1(NameOf(kind)), what));
        return std::nullopt;
    }
    Answer answer = m_script.front();
    m_script.pop_front();
    return answer;
}

PromptAnswer ScriptedPrompter::Message(const MessageRequest &request)
{
    Shown s;
    s.kind = Kind::Message;
    s.text = request.text;
    s.caption = CaptionOf(request.caption);
    s.icon = request.icon;
    s.buttons = request.buttons;
    s.defaultButton = request.defaultButton;
    s.parent = DialogParent();
    shown.append(s);
    const auto answer = Take(Kind::Message, request.text);
    return answer ? answer->message : PromptAnswer::Cancel;
}

QString ScriptedPrompter::FileAnswer(Kind kind, const FileRequest &request)
{
    Shown s;
    s.kind = kind;
    s.caption = request.caption;
    s.file = request;
    s.parent = DialogParent();
    shown.append(s);
    const auto answer = Take(kind, request.caption);
    return answer ? answer->text : QString();
}

QString ScriptedPrompter::OpenFileName(const FileRequest &request)
{
    return FileAnswer(Kind::OpenFile, request);
}

QString ScriptedPrompter::SaveFileName(const FileRequest &request)
{
    return FileAnswer(Kind::SaveFile, request);
}

QString ScriptedPrompter::FolderName(const QString &caption, const QString &folder)
{
    FileRequest request;
    request.caption = caption;
    request.folder = folder;
    return FileAnswer(Kind::Folder, request);
}

std::optional<int> ScriptedPrompter::Colour(int initialRgb, const QString &caption)
{
    Shown s;
    s.kind = Kind::Colour;
    s.caption = caption;
    s.text = QString::number(initialRgb);
    s.parent = DialogParent();
    shown.append(s);
    const auto answer = Take(Kind::Colour, caption);
    return answer ? answer->colour : std::nullopt;
}

QAction *ScriptedPrompter::PopupMenu(QMenu &menu, QAction *defaultEntry, const QPoint &)
{
    Shown s;
    s.kind = Kind::Menu;
    s.caption = menu.title();
    for (QAction *action : menu.actions()) {
        s.menu.append({ action->objectName(), action->text(), action->isEnabled(),
            action->isVisible(), action == defaultEntry, action->isSeparator() });
    }
    shown.append(s);
    const auto answer = Take(Kind::Menu, menu.title());
    if (!answer || answer->text.isEmpty())
        return nullptr;
    for (QAction *action : menu.actions()) {
        if (action->objectName() != answer->text)
            continue;
        if (!action->isEnabled() || !action->isVisible()) {
            Fail(QStringLiteral("Menu entry %1 cannot be chosen: it is disabled or hidden")
                     .arg(answer->text));
            return nullptr;
        }
        action->trigger();
        return action;
    }
    Fail(QStringLiteral("Menu %1 has no entry %2").arg(menu.title(), answer->text));
    return nullptr;
}

bool ScriptedPrompter::OpenUrl(const QUrl &url)
{
    openedUrls.append(url);
    return true;
}

bool ScriptedPrompter::PrintSetup(QPrinter &printer)
{
    Shown s;
    s.kind = Kind::Print;
    s.text = printer.docName();
    shown.append(s);
    const auto answer = Take(Kind::Print, printer.docName());
    if (!answer || answer->text.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->text);
    return true;
}
