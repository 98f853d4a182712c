#include "platform/Prompter.h"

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
