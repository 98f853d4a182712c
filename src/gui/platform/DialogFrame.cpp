#include "platform/DialogFrame.h"

#include <QWidget>

void DialogFrame::Apply(QWidget *dialog)
{
    dialog->setWindowFlags(kFlags);
}
