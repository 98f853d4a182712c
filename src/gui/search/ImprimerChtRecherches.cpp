#include "search/ImprimerChtRecherches.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/ChoixReference.h"
#include "print/PrintGridTable.h"
#include "search/FoundSongRows.h"
#include "search/ResultGrid.h"
#include "songs/SongsLook.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace {

// Geometry in twips, as laid out.
constexpr int kWidth = 6720;
constexpr int kHeight = 5640;
constexpr int kGridWidth = 6480;

} // namespace

ImprimerChtRecherches::ImprimerChtRecherches(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("ImprimerChtRecherches"));
    setWindowTitle(QStringLiteral("Imprimer les chants trouvés"));
    setWindowIcon(app.Popups().Picture(QStringLiteral("PictureImprimante")));
    setFixedSize(Twips::ToPixels(kWidth, kHeight));
    auto *label = new QLabel(QStringLiteral("Liste des chants trouvés. Chaque chant est succédé "
                                            "de son N° dans la base de données."),
        this);
    label->setObjectName(QStringLiteral("Etiquette1"));
    WindowLook::MakeCream(label);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(SongsLook::Arial(9.75, true));
    SongsLook::Place(label, 120, 120, kGridWidth, 600);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("ListeChants"));
    ResultGrid::Prepare(app, *m_grid, { QStringLiteral("Titre"), QStringLiteral("N°") }, 1);
    m_grid->SetSelection(Grid::Selection::Multiple);
    ResultGrid::SortOnTitles(*m_grid, 0);
    SongGridMenus::AttachTypeAhead(*m_grid, 0);
    ResultGrid::OnCtrlK(*this, [this] {
        PrintGridTable::Run(m_app, *m_grid, 2, QStringLiteral("Liste de chants"), true);
    });
    SongsLook::Place(m_grid, 120, 840, kGridWidth, 4080);
    m_grid->SetColumnWidthTwips(0, kGridWidth - 1100);
    m_grid->SetColumnWidthTwips(1, 800);
    const auto button = [this](const QString &name, const QString &caption, int x) {
        QPushButton *b = SongsLook::Button(this, name, caption);
        SongsLook::Place(b, x, 5100, 1500, 390);
        return b;
    };
    QPushButton *none = button(QStringLiteral("ToutEnlever"), QStringLiteral("Tout &enlever"), 120);
    QPushButton *all
        = button(QStringLiteral("ToutSelect"), QStringLiteral("Tout &sélectionner"), 1780);
    QPushButton *print = button(QStringLiteral("Imprimer"), QStringLiteral("Imprimer"), 3440);
    QPushButton *close = button(QStringLiteral("Quitter"), QStringLiteral("&Fermer"), 5100);
    print->setDefault(true);
    print->setToolTip(QStringLiteral("Imprimer"));
    connect(none, &QPushButton::clicked, this, [this] { m_grid->SelectAllRows(false); });
    connect(all, &QPushButton::clicked, this, [this] { m_grid->SelectAllRows(true); });
    connect(print, &QPushButton::clicked, this, &ImprimerChtRecherches::PrintSelected);
    connect(close, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, close, &QPushButton::click);
}

void ImprimerChtRecherches::Activated()
{
    if (m_grid->RowCount() == 0) {
        m_app.progress.SetBusy(true);
        ResultGrid::Fill(
            *m_grid, FoundSongRows::PrintRows(m_app.session.database, m_app.session.foundSongs));
        m_app.progress.SetBusy(false);
    }
    SongGridMenus::ClearContext(m_app);
}

void ImprimerChtRecherches::EmptyGrid()
{
    m_grid->Clear();
}

void ImprimerChtRecherches::PrintSelected()
{
    // The numbers first: a printout may change the found songs, and so this grid, meanwhile.
    QList<qint16> songs;
    for (const int row : m_grid->SelectedRows())
        songs.append(SongGridMenus::SongOfRow(*m_grid, row, 1));
    for (const qint16 song : songs) {
        m_app.session.shared.ContextSongNumber = song;
        m_app.session.shared.ContextReference.clear();
        if (song <= 0)
            continue;
        ChoixReference sheet(m_app, this);
        sheet.exec();
    }
}

void ImprimerChtRecherches::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this)) {
        WindowHelpers::ResizeChild(this, size());
        sub->setFixedSize(sub->size());
    }
    WindowHelpers::CentreInMainWindow(this);
}
