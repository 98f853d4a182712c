#pragma once

#include <Qt>

class QWidget;

// The frame of a dialog: a title and a close button, never a minimise or maximise button, which
// mean nothing on a box that waits for an answer. Some window managers show those buttons on
// every dialog unless told.
class DialogFrame
{
public:
    static constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

    // Before the dialog is shown: changing the flags of a shown window hides it.
    static void Apply(QWidget *dialog);
};
