#pragma once

#include "platform/Prompter.h"

// The prompter of the running program: real Qt dialogs, menus and the desktop's "open".
class QtPrompter : public Prompter
{
public:
    PromptAnswer Message(const MessageRequest &request) override;
    QString OpenFileName(const FileRequest &request) override;
    QString SaveFileName(const FileRequest &request) override;
    QString FolderName(const QString &caption, const QString &folder) override;
    std::optional<int> Colour(int initialRgb, const QString &caption) override;
    QStringList ScreenFonts() override;
    QStringList PrinterFonts() override;
    QAction *PopupMenu(QMenu &menu, QAction *defaultEntry, const QPoint &globalPos) override;
    bool OpenUrl(const QUrl &url) override;
    bool PrintSetup(QPrinter &printer) override;
};
