#pragma once

#include <QPushButton>

class Folders;
class Prompter;

// A button whose caption is a picture's path ("ZZZ" for none); a click opens the file dialog
// on that picture, and the file chosen becomes the caption.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    PictureButton(Prompter &prompter, const Folders &folders, QWidget *parent);

private:
    void Choose();

    Prompter &m_prompter;
    const Folders &m_folders;
};
