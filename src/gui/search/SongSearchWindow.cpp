#include "search/SongSearchWindow.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/BarProgress.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"
#include "search/FoundSongsFeeder.h"
#include "search/ResultGrid.h"
#include "songs/SongsLook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Geometry in twips, as laid out.
constexpr int kExtractLength = 38;
constexpr int kDesignWidth = 10500;
constexpr int kMinimumWidth = 8200;
constexpr int kMinimumHeight = 3800;
constexpr int kFrameWidth = 1560;
constexpr int kFrameHeight = 1020;
constexpr int kFrameMargin = 60;
constexpr int kGridTop = 1260;

} // namespace

SongSearchWindow::SongSearchWindow(App &app, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_kind(std::move(kind))
{
    setObjectName(m_kind.name);
    setWindowTitle(m_kind.caption);
    setWindowIcon(app.Popups().Picture(QStringLiteral("IconeRechercher")));
    resize(Twips::ToPixels(kDesignWidth, kMinimumHeight));
    m_extract = new QLineEdit(this);
    m_extract->setObjectName(m_kind.boxName);
    m_extract->setMaxLength(kExtractLength);
    m_extract->setFont(SongsLook::Arial(12, true));
    WindowHelpers::InstallUppercase(m_extract);
    WindowHelpers::SelectAllOnFocus(m_extract);
    m_label = SongsLook::Caption(this, m_kind.label, m_extract);
    m_label->setObjectName(QStringLiteral("Etiquette1"));
    m_label->setFont(SongsLook::Arial(12));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Cadre1"));
    m_ok = SongsLook::Button(m_frame, QStringLiteral("OK"), QStringLiteral("&Rechercher"));
    m_ok->setDefault(true);
    m_cancel = SongsLook::Button(m_frame, QStringLiteral("Annuler"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_ok, 90, 120, 1380, 375);
    SongsLook::Place(m_cancel, 90, 540, 1380, 375);
    connect(m_ok, &QPushButton::clicked, this, &SongSearchWindow::RunSearch);
    connect(m_extract, &QLineEdit::returnPressed, this, &SongSearchWindow::RunSearch);
    connect(m_cancel, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_cancel, &QPushButton::click);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("ListeChants"));
    ResultGrid::Prepare(app, *m_grid,
        { QStringLiteral("N°Cht"), QStringLiteral("Titre traduit ou original"),
            QStringLiteral("Auteur(s)") },
        0);
    ResultGrid::SortOnTitles(*m_grid, 1);
    SongGridMenus::AttachTypeAhead(*m_grid, 1, m_kind.typeAheadOnUpperCase);
    ResultGrid::OnCtrlK(*this, [this] {
        PrintGridTable::Run(m_app, *m_grid, 3, QStringLiteral("Liste de chants"), true);
    });
    m_feeder = new FoundSongsFeeder(app, *this, *m_grid, 0);
    Arrange();
}

void SongSearchWindow::Activated()
{
    SongGridMenus::ClearContext(m_app);
}

void SongSearchWindow::RunSearch()
{
    m_ok->setFocus();
    m_grid->Clear();
    m_grid->RemovePicture();
    m_progress->setValue(0);
    m_app.progress.SetBusy(true);
    BarProgress progress(m_progress);
    const std::vector<SearchRow> rows = m_kind.search(m_app, m_extract->text(), progress);
    ResultGrid::Fill(*m_grid, rows);
    m_app.progress.SetBusy(false);
    if (m_grid->RowCount() > 0) {
        m_grid->SetSelectedRow(0);
        m_grid->setFocus();
    } else {
        m_extract->setFocus();
    }
}

void SongSearchWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // The window opens as tall as the frame's client area, in its middle.
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        const int frameWidth = sub->width() - width();
        sub->resize(
            Twips::ToPixels(kDesignWidth) + frameWidth, sub->mdiArea()->viewport()->height());
        WindowHelpers::CentreInMainWindow(this);
    }
    m_extract->setFocus();
}

void SongSearchWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WindowHelpers::EnforceMinimumSize(this, kMinimumWidth, kMinimumHeight);
    Arrange();
}

void SongSearchWindow::Arrange()
{
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    SongsLook::Place(m_label, 120, 120, 5000, 330);
    SongsLook::Place(m_extract, 120, 480, 5000, 420);
    SongsLook::Place(m_progress, 120, 990, 5000, 150);
    SongsLook::Place(
        m_frame, width - kFrameMargin - kFrameWidth, kFrameMargin, kFrameWidth, kFrameHeight);
    SongsLook::Place(m_grid, 0, kGridTop, width, std::max(0, height - kGridTop));
    const int gridWidth = width;
    const auto [second, third] = m_kind.columnWidths(width, gridWidth);
    m_grid->SetColumnWidthTwips(0, 600);
    m_grid->SetColumnWidthTwips(1, std::max(0, second));
    m_grid->SetColumnWidthTwips(2, std::max(0, third));
}
