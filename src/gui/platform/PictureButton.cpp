#include "platform/PictureButton.h"

#include "platform/Prompter.h"
#include "settings/Folders.h"

#include <QDir>
#include <QFileInfo>

PictureButton::PictureButton(Prompter &prompter, const Folders &folders, QWidget *parent)
    : QPushButton(parent)
    , m_prompter(prompter)
    , m_folders(folders)
{
    setObjectName(QStringLiteral("Cmd_ImageFond"));
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &PictureButton::Choose);
}

void PictureButton::Choose()
{
    FileRequest request;
    request.caption = QStringLiteral("Fichier image");
    request.filter = QStringLiteral("*.jpg");
    request.defaultSuffix = QStringLiteral("jpg");
    // The current picture is offered when its folder exists; otherwise the dialog opens on an
    // empty name.
    const QFileInfo current(text());
    if (!text().isEmpty() && current.absoluteDir().exists()) {
        request.folder = current.absolutePath();
        request.suggestedName = current.fileName();
    }
    const QString chosen = m_prompter.OpenFileName(request);
    // The dialog may have moved the current folder; the program lives in its root folder.
    QDir::setCurrent(m_folders.RootFolder());
    if (!chosen.isEmpty())
        setText(chosen);
}
