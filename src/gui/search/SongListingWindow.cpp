/*
 * Implements a paged song listing configured by a Layout: a prefix box, a Lister/Poursuivre
 * button, Fermer, a progress bar and a result grid. Pressing Lister lists a page starting from the
 * prefix. When a page comes back full, the button becomes Poursuivre, and later presses continue
 * from the stored start. Focusing the prefix, or the subwindow losing activation, puts the caption
 * back to Lister, which restarts from the prefix. Controls are first placed at the design width
 * and re-placed on every resize.
 */
#include "search/SongListingWindow.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/BarProgress.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"
#include "search/ResultGrid.h"
#include "songs/SongsLook.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

// Geometry in twips, as laid out.
constexpr int kDesignWidth = 9600;
// Minimum size, the button frame's width and the grid's top, all in twips.
constexpr int kMinimumWidth = 8200;
constexpr int kMinimumHeight = 3800;
constexpr int kFrameWidth = 2700;
constexpr int kGridTop = 600;

// ListPage tells its mode by comparing the button's text with this caption, so the two captions
// must stay distinct.
QString ListCaption()
{
    return QStringLiteral("&Lister");
}

QString ContinueCaption()
{
    return QStringLiteral("&Poursuivre");
}

} // namespace

SongListingWindow::SongListingWindow(App &app, const Layout &layout, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_layout(layout)
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setWindowIcon(app.Popups().Picture(QStringLiteral("IconeListe")));
    resize(Twips::ToPixels(kDesignWidth, 7200));
    BuildControls();
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("ListeChants"));
    // The grid is built after BuildControls, so the OnCtrlK call below finds the prefix box and
    // stops it from claiming Ctrl+K. Ctrl+K prints every column of the layout.
    ResultGrid::Prepare(app, *m_grid, layout.columns, layout.numberColumn);
    SongGridMenus::AttachTypeAhead(*m_grid, layout.typeAheadColumn);
    ResultGrid::OnCtrlK(*this, [this] {
        PrintGridTable::Run(
            m_app, *m_grid, int(m_layout.columns.size()), QStringLiteral("Liste de chants"), true);
    });
}

void SongListingWindow::BuildControls()
{
    m_prefix = new QLineEdit(this);
    m_prefix->setObjectName(QStringLiteral("Prefixe"));
    m_prefix->setMaxLength(m_layout.prefixLength);
    m_prefix->setFont(SongsLook::Arial(12, true));
    WindowHelpers::InstallUppercase(m_prefix);
    WindowHelpers::SelectAllOnFocus(m_prefix);
    // Focus-in on the prefix is caught in eventFilter to reset the button to Lister.
    m_prefix->installEventFilter(this);
    m_label = SongsLook::Caption(this, m_layout.prefixLabel, m_prefix);
    m_label->setObjectName(QStringLiteral("Etiquette1"));
    m_label->setFont(SongsLook::Arial(9.75));
    SongsLook::Place(m_label, 120, 150, 2400, 285);
    SongsLook::Place(m_prefix, 2580, 60, 2700, 420);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Cadre1"));
    // The frame is first placed for the design width, and resizeEvent moves it to the right edge.
    SongsLook::Place(frame, kDesignWidth - 60 - kFrameWidth, 0, kFrameWidth, 540);
    m_list = SongsLook::Button(frame, QStringLiteral("OK"), ListCaption());
    m_close = SongsLook::Button(frame, QStringLiteral("Annuler"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_list, 0, 60, 1320, 375);
    SongsLook::Place(m_close, 1380, 60, 1320, 375);
    m_list->setDefault(true);
    connect(m_list, &QPushButton::clicked, this, &SongListingWindow::ListPage);
    connect(m_prefix, &QLineEdit::returnPressed, m_list, &QPushButton::click);
    connect(m_close, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_close, &QPushButton::click);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
}

void SongListingWindow::Activated()
{
    SongGridMenus::ClearContext(m_app);
}

void SongListingWindow::PrefixFocused()
{
    m_list->setText(ListCaption());
    m_list->setDefault(true);
    // A listing from the prefix always starts at 1.
    m_start = 1;
}

void SongListingWindow::ListPage()
{
    m_list->setFocus();
    // With the Lister caption, the page is found from the prefix text starting at 1. With
    // Poursuivre, listing goes on from m_start.
    const bool fromPrefix = m_list->text() == ListCaption();
    Database &db = m_app.session.database;
    m_grid->Clear();
    m_grid->RemovePicture();
    m_grid->SetRedraw(false);
    m_app.progress.SetBusy(true);
    BarProgress progress(m_progress);
    const SongListing::Page page = fromPrefix
        ? SongListing::PageOf(db, m_layout.order, m_prefix->text(), 1, progress)
        : SongListing::List(db, m_layout.order, m_start, progress);
    for (const QString &row : page.rows)
        m_grid->AddRow(row);
    if (!page.rows.isEmpty()) {
        m_prefix->setText(page.lastValue); // only shown: the next page goes on from m_start
        m_prefix->setCursorPosition(0);
    }
    // Only a full page switches the button to Poursuivre and moves m_start on to page.next.
    if (page.full) {
        m_list->setText(ContinueCaption());
        m_start = page.next;
    }
    WindowHelpers::StripeRows(*m_grid);
    m_grid->SetRedraw(true);
    m_app.progress.SetBusy(false);
    // An empty result sends focus back to the prefix and resets the button to Lister.
    if (m_grid->RowCount() > 0) {
        m_grid->SetSelectedRow(0);
        m_grid->setFocus();
    } else {
        m_prefix->setFocus();
        PrefixFocused();
    }
}

bool SongListingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The focus event is still passed on after the reset, so the prefix box handles it as usual.
    if (watched == m_prefix && event->type() == QEvent::FocusIn)
        PrefixFocused();
    return QWidget::eventFilter(watched, event);
}

void SongListingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    if (!sub || !sub->mdiArea())
        return;
    // Connected once, under the m_placed guard. When the subwindow stops being active, the caption
    // returns to Lister, so the next press lists from the prefix again.
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                m_list->setText(ListCaption());
        });
    const QSize client = sub->mdiArea()->viewport()->size();
    const int frameWidth = sub->width() - width();
    // The width is the design width plus the frame's extra width, capped to the MDI client area.
    // The height fills the client area.
    sub->resize(
        std::min(client.width(), frameWidth + Twips::ToPixels(kDesignWidth)), client.height());
    WindowHelpers::CentreInMainWindow(this);
    m_prefix->setFocus();
}

void SongListingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    // s scales the widths returned by ColumnWidths, and any negative width is clamped to 0 below.
    const double s = double(width) / kDesignWidth;
    WindowHelpers::EnforceMinimumSize(this, kMinimumWidth, kMinimumHeight);
    const int frameLeft = width - 60 - kFrameWidth;
    if (QWidget *frame = findChild<QFrame *>(QStringLiteral("Cadre1")))
        SongsLook::Place(frame, frameLeft, 0, kFrameWidth, 540);
    // At the design width of 9600, frameLeft = 9600−60−2700 = 6840 and the bar is 6840−120−5400 =
    // 1320 wide. At the minimum width of 8200 that formula gives −80, so the bar keeps 300.
    SongsLook::Place(m_progress, 5400, 150, std::max(300, frameLeft - 120 - 5400), 240);
    // The grid fills the width below kGridTop and is never less than 300 twips high.
    SongsLook::Place(m_grid, 0, kGridTop, width, std::max(300, height - kGridTop));
    const QList<int> widths = ColumnWidths(s, width);
    for (int column = 0; column < widths.size(); ++column)
        m_grid->SetColumnWidthTwips(column, std::max(0, widths[column]));
}
