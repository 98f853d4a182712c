#include "platform/QtPrompter.h"

#include "platform/DialogFrame.h"
#include "platform/WinColour.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace {

QList<QMessageBox::StandardButton> ButtonsOf(PromptButtons buttons)
{
    using B = QMessageBox::StandardButton;
    switch (buttons) {
    case PromptButtons::Ok:
        return { B::Ok };
    case PromptButtons::OkCancel:
        return { B::Ok, B::Cancel };
    case PromptButtons::YesNo:
        return { B::Yes, B::No };
    case PromptButtons::YesNoCancel:
        return { B::Yes, B::No, B::Cancel };
    case PromptButtons::RetryCancel:
        return { B::Retry, B::Cancel };
    case PromptButtons::AbortRetryIgnore:
        return { B::Abort, B::Retry, B::Ignore };
    }
    return { B::Ok };
}

QMessageBox::Icon IconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Abort:
        return PromptAnswer::Abort;
    case QMessageBox::Ignore:
        return PromptAnswer::Ignore;
    default:
        return PromptAnswer::Cancel;
    }
}

// French captions on the standard buttons, whatever translations are installed.
QString CaptionOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStringLiteral("&Oui");
    case QMessageBox::No:
        return QStringLiteral("&Non");
    case QMessageBox::Cancel:
        return QStringLiteral("Annuler");
    case QMessageBox::Retry:
        return QStringLiteral("&Réessayer");
    case QMessageBox::Abort:
        return QStringLiteral("&Abandonner");
    case QMessageBox::Ignore:
        return QStringLiteral("&Ignorer");
    default:
        return QStringLiteral("OK");
    }
}

} // namespace

PromptAnswer QtPrompter::Message(const MessageRequest &request)
{
    QMessageBox box(IconOf(request.icon), CaptionOf(request.caption), request.text,
        QMessageBox::NoButton, DialogParent(), DialogFrame::kFlags);
    const auto buttons = ButtonsOf(request.buttons);
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *button = box.addButton(buttons[i]);
        button->setText(::CaptionOf(buttons[i]));
        if (i + 1 == request.defaultButton)
            box.setDefaultButton(qobject_cast<QPushButton *>(button));
    }
    if (buttons.contains(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.contains(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()));
}

QString QtPrompter::OpenFileName(const FileRequest &request)
{
    const QString start = QDir(request.folder).filePath(request.suggestedName);
    return QFileDialog::getOpenFileName(
        DialogParent(), CaptionOf(request.caption), start, request.filter);
}

QString QtPrompter::SaveFileName(const FileRequest &request)
{
    QFileDialog dialog(DialogParent(), CaptionOf(request.caption), request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.suggestedName);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompter::FolderName(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(DialogParent(), CaptionOf(caption), folder);
}

std::optional<int> QtPrompter::Colour(int initialRgb, const QString &caption)
{
    const QColor chosen = QColorDialog::getColor(
        WinColour::ToColor(initialRgb), DialogParent(), CaptionOf(caption));
    if (!chosen.isValid())
        return std::nullopt;
    return WinColour::FromColor(chosen);
}

QStringList QtPrompter::ScreenFonts()
{
    return QFontDatabase::families();
}

QStringList QtPrompter::PrinterFonts()
{
    // Printing goes through the same font engine as the screen (PDF or CUPS).
    return QFontDatabase::families();
}

QAction *QtPrompter::PopupMenu(QMenu &menu, QAction *defaultEntry, const QPoint &globalPos)
{
    menu.setDefaultAction(defaultEntry);
    return menu.exec(globalPos);
}

bool QtPrompter::OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtPrompter::PrintSetup(QPrinter &printer)
{
    QPrintDialog dialog(&printer, Parent());
    return dialog.exec() == QDialog::Accepted;
}
