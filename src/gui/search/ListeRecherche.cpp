#include "search/ListeRecherche.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"
#include "search/FoundSongRows.h"
#include "search/ResultGrid.h"
#include "songs/SongsLook.h"

#include <QFrame>
#include <QPushButton>
#include <QShortcut>

namespace {

// Geometry in twips, as laid out.
constexpr int kDesignWidth = 9615;
constexpr int kDesignHeight = 6000;
constexpr int kMinimumWidth = 8200;
constexpr int kMinimumHeight = 3800;
constexpr int kFrameWidth = 3000;
constexpr int kFrameHeight = 540;
constexpr int kFrameMargin = 60;
constexpr int kGridTop = 660;

} // namespace

ListeRecherche::ListeRecherche(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("ListeRecherche"));
    setWindowTitle(QStringLiteral("Liste des chants trouvés"));
    setWindowIcon(app.Popups().Picture(QStringLiteral("IconeListe")));
    resize(Twips::ToPixels(kDesignWidth, kDesignHeight));
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Cadre1"));
    m_vider
        = SongsLook::Button(m_frame, QStringLiteral("Vider"), QStringLiteral("Vider la &liste"));
    m_fermer = SongsLook::Button(m_frame, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_vider, 60, 90, 1380, 375);
    SongsLook::Place(m_fermer, 1560, 90, 1380, 375);
    m_fermer->setDefault(true);
    connect(m_vider, &QPushButton::clicked, this, &ListeRecherche::ClearList);
    connect(m_fermer, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_fermer, &QPushButton::click);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("ListeChants"));
    ResultGrid::Prepare(app, *m_grid,
        { QStringLiteral("N° Ch"), QStringLiteral("Titre traduit ou original"),
            QStringLiteral("Auteur(s)"), QStringLiteral("Titre original") },
        0);
    ResultGrid::SortOnTitles(*m_grid, 1);
    SongGridMenus::AttachTypeAhead(*m_grid, 1);
    ResultGrid::OnCtrlK(*this, [this] {
        PrintGridTable::Run(m_app, *m_grid, 4, QStringLiteral("Liste de chants"), true);
    });
    Arrange();
}

void ListeRecherche::Activated()
{
    if (m_grid->RowCount() == 0) {
        repaint();
        ResultGrid::Fill(
            *m_grid, FoundSongRows::ListRows(m_app.session.database, m_app.session.foundSongs));
    }
    SongGridMenus::ClearContext(m_app);
}

void ListeRecherche::EmptyGrid()
{
    m_grid->Clear();
}

void ListeRecherche::ClearList()
{
    m_app.session.foundSongs.ClearFoundSongs();
    m_grid->Clear();
    m_vider->setDefault(false);
    m_fermer->setDefault(true);
}

void ListeRecherche::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    WindowHelpers::ResizeChild(this, Twips::ToPixels(kDesignWidth, kDesignHeight));
    WindowHelpers::CentreInMainWindow(this);
}

void ListeRecherche::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WindowHelpers::EnforceMinimumSize(this, kMinimumWidth, kMinimumHeight);
    Arrange();
}

void ListeRecherche::Arrange()
{
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    SongsLook::Place(
        m_frame, width - kFrameMargin - kFrameWidth, kFrameMargin, kFrameWidth, kFrameHeight);
    SongsLook::Place(m_grid, 0, kGridTop, width, std::max(0, height - kGridTop));
    const double r = width / 9615.0;
    m_grid->SetColumnWidthTwips(0, 600);
    m_grid->SetColumnWidthTwips(1, int(4000 * r));
    m_grid->SetColumnWidthTwips(2, int(2000 * r));
    m_grid->SetColumnWidthTwips(3, std::max(0, width - 900 - int(6000 * r)));
}
