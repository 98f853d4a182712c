#pragma once

#include "util/Progress.h"

#include <QPointer>

class QProgressBar;

// A long operation's progress on a window's own bar (the searches, the listings, the
// projection's title search), repainted at once since the operation holds the event loop until
// it ends. The bar keeps its last value when the operation ends.
class BarProgress : public Progress
{
public:
    explicit BarProgress(QProgressBar *bar);
    void Show(int percent) override;

private:
    QPointer<QProgressBar> m_bar;
};
