#include "platform/Prompter.h"

#include <QApplication>

QWidget *Prompter::DialogParent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    // A popup menu closes before its entry's handler runs: never a parent.
    QWidget *active = QApplication::activeWindow();
    if (active && active->windowType() != Qt::Popup && active->isVisible())
        return active;
    return m_parent;
}

void Prompter::Inform(const QString &text, const QString &caption)
{
    Message({ text, PromptIcon::Information, PromptButtons::Ok, caption });
}

void Prompter::Warn(const QString &text, const QString &caption)
{
    Message({ text, PromptIcon::Warning, PromptButtons::Ok, caption });
}

void Prompter::Error(const QString &text, const QString &caption)
{
    Message({ text, PromptIcon::Error, PromptButtons::Ok, caption });
}

PromptAnswer Prompter::Ask(
    const QString &text, PromptButtons buttons, int defaultButton, const QString &caption)
{
    return Message({ text, PromptIcon::Question, buttons, caption, defaultButton });
}
