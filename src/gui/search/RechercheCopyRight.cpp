#include "search/RechercheCopyRight.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "platform/BarProgress.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"
#include "print/PrintGridTable.h"
#include "records/Administrators.h"
#include "search/ResultGrid.h"
#include "songs/SongsLook.h"

#include <QEvent>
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
constexpr int kWidth = 9915;
constexpr int kMargin = 120;
constexpr int kExtractLength = 60;
constexpr int kGridWidth = kWidth - 2 * kMargin - 180;
constexpr int kCodeWidth = 1100;
constexpr int kAdministratorsTop = 1020;
constexpr int kAdministratorsHeight = 2400;
constexpr int kNameTop = 3500;
constexpr int kNameHeight = 660;
constexpr int kButtonsTop = 4240;
constexpr int kSongsTop = 4720;
constexpr int kNumberColumn = 1;

} // namespace

RechercheCopyRight::RechercheCopyRight(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("RechercheCopyRight"));
    setWindowTitle(QStringLiteral("Rechercher un copyright (fourni par ")
        + app.session.database.SupplierName().trimmed() + u')');
    setWindowIcon(app.Popups().Picture(QStringLiteral("IconeRechercher")));
    resize(Twips::ToPixels(kWidth, 7200));
    BuildControls();
    BuildGrids();
    ResultGrid::OnCtrlK(*this, [this] { ExportSongs(); });
}

void RechercheCopyRight::BuildControls()
{
    m_extract = new QLineEdit(this);
    m_extract->setObjectName(QStringLiteral("NomCopyRight"));
    m_extract->setMaxLength(kExtractLength);
    m_extract->setFont(SongsLook::Arial(12, true));
    WindowHelpers::InstallUppercase(m_extract);
    WindowHelpers::SelectAllOnFocus(m_extract);
    m_extract->installEventFilter(this);
    QLabel *caption
        = SongsLook::Caption(this, QStringLiteral("&Extrait du nom du copyright"), m_extract);
    caption->setObjectName(QStringLiteral("Etiquette1"));
    caption->setFont(SongsLook::Arial(9.75));
    SongsLook::Place(caption, kMargin, 120, 5000, 285);
    SongsLook::Place(m_extract, kMargin, 420, 5800, 420);

    m_search = SongsLook::Button(this, QStringLiteral("OK"), QStringLiteral("&Rechercher"));
    m_close = SongsLook::Button(this, QStringLiteral("Annuler"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_search, 6240, 60, 1560, 375);
    SongsLook::Place(m_close, 7920, 60, 1560, 375);
    m_search->setDefault(true);
    connect(m_search, &QPushButton::clicked, this, &RechercheCopyRight::Search);
    connect(m_extract, &QLineEdit::returnPressed, m_search, &QPushButton::click);
    connect(m_close, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_close, &QPushButton::click);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    SongsLook::Place(m_progress, 6240, 540, 3240, 240);

    m_name = SongsLook::DataLabel(this, QStringLiteral("NomAdministrateur"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(SongsLook::Arial(9, true));
    m_name->setWordWrap(true);
    SongsLook::Place(m_name, kMargin, kNameTop, kGridWidth, kNameHeight);

    m_general = SongsLook::Button(
        this, QStringLiteral("Chants"), QStringLiteral("&Chants sous ce copyright général"));
    m_translation = SongsLook::Button(
        this, QStringLiteral("ChantsTrad"), QStringLiteral("Chants sous ce copyright &traduction"));
    const int half = (kGridWidth - 120) / 2;
    SongsLook::Place(m_general, kMargin, kButtonsTop, half, 375);
    SongsLook::Place(m_translation, kMargin + half + 120, kButtonsTop, half, 375);
    m_general->setEnabled(false);
    m_translation->setEnabled(false);
    connect(m_general, &QPushButton::clicked, this,
        [this] { ListSongs(CopyrightSearch::Holder::Author); });
    connect(m_translation, &QPushButton::clicked, this,
        [this] { ListSongs(CopyrightSearch::Holder::Translation); });
}

void RechercheCopyRight::BuildGrids()
{
    m_administrators = new Grid(this);
    m_administrators->setObjectName(QStringLiteral("ListCopyrights"));
    m_administrators->SetColumns({ QStringLiteral("Code"), QStringLiteral("Nom") });
    m_administrators->SetHeaderColour(WinColour::FromColor(palette().color(QPalette::Window)));
    m_administrators->SetSelection(Grid::Selection::Single);
    m_administrators->SetColumnKey(1, QStringLiteral("Nom"));
    m_administrators->SetSortKey(QStringLiteral("Nom"));
    m_administrators->SetSorting(true);
    m_administrators->SetColumnWidthTwips(0, kCodeWidth);
    m_administrators->SetColumnWidthTwips(1, kGridWidth - kCodeWidth - 300);
    SongsLook::Place(
        m_administrators, kMargin, kAdministratorsTop, kGridWidth, kAdministratorsHeight);
    connect(m_administrators, &Grid::rowClicked, this, &RechercheCopyRight::ChooseRow);
    connect(m_administrators, &Grid::rowDoubleClicked, this, [this](int row) {
        if (row >= 0 && m_administrators->SelectedRow() >= 0 && m_general->isEnabled())
            m_general->click();
    });

    m_songs = new Grid(this);
    m_songs->setObjectName(QStringLiteral("ListeChants"));
    ResultGrid::Prepare(m_app, *m_songs,
        { QStringLiteral("Titre (Auteur)"), QStringLiteral("N° BDD") }, kNumberColumn);
    SongGridMenus::AttachTypeAhead(*m_songs, 0);
    m_songs->SetColumnKey(0, QStringLiteral("Titre"));
    m_songs->SetSortKey(QStringLiteral("Titre"));
    m_songs->SetSorting(true);
    m_songs->SetColumnWidthTwips(0, kGridWidth - 1100);
    m_songs->SetColumnWidthTwips(1, 800);
}

void RechercheCopyRight::Activated()
{
    SongGridMenus::ClearContext(m_app);
}

void RechercheCopyRight::ExtractFocused()
{
    m_search->setEnabled(true);
    m_search->setDefault(true);
}

void RechercheCopyRight::Search()
{
    m_search->setFocus();
    m_general->setEnabled(false);
    m_songs->Clear();
    ResultGrid::ShowHint(m_app, *m_songs);
    m_administrators->Clear();
    m_administrators->SetRedraw(false);
    m_name->clear();
    BarProgress progress(m_progress);
    for (const AdministratorRow &row :
        CopyrightSearch::FindAdministrators(m_app.session.database, m_extract->text(), progress))
        m_administrators->AddRow(row.RowText());
    WindowHelpers::StripeRows(*m_administrators);
    m_administrators->SetRedraw(true);
    m_search->setEnabled(false);
    if (m_administrators->RowCount() > 0) {
        m_administrators->SetSelectedRow(0);
        m_administrators->setFocus();
    } else {
        // The box takes the focus back, and with it "&Rechercher".
        m_extract->setFocus();
        ExtractFocused();
    }
}

void RechercheCopyRight::ChooseRow(int row)
{
    if (row < 0 || row >= m_administrators->RowCount())
        return;
    Database &db = m_app.session.database;
    m_chosen = Administrators::FindAdministrator(db, m_administrators->CellText(row, 0));
    const AdministratorText text = Administrators::AdministratorLines(db, m_chosen);
    m_name->setText(text.name + u'\n' + text.address);
    m_general->setEnabled(true);
    m_translation->setEnabled(true);
    m_general->setDefault(true);
    m_songs->Clear();
    ResultGrid::ShowHint(m_app, *m_songs);
}

void RechercheCopyRight::ListSongs(CopyrightSearch::Holder holder)
{
    m_songs->Clear();
    m_songs->RemovePicture();
    m_songs->SetRedraw(false);
    m_songs->SetSorting(false);
    m_app.progress.SetBusy(true);
    BarProgress progress(m_progress);
    for (const QString &row :
        CopyrightSearch::SongsUnder(m_app.session.database, m_chosen, holder, progress))
        m_songs->AddRow(row);
    m_app.progress.SetBusy(false);
    m_songs->SetSorting(true);
    WindowHelpers::StripeRows(*m_songs);
    m_songs->SetRedraw(true);
    const bool general = holder == CopyrightSearch::Holder::Author;
    m_general->setEnabled(!general);
    m_translation->setEnabled(general);
    m_songs->setFocus();
}

void RechercheCopyRight::ExportSongs()
{
    const int row = m_administrators->SelectedRow();
    const QString title
        = row >= 0 ? m_administrators->CellText(row, 1) : QStringLiteral("Liste de chants");
    PrintGridTable::Run(m_app, *m_songs, 2, title, true);
}

void RechercheCopyRight::FeedFoundSongs()
{
    m_app.session.foundSongs.SetFoundSongsFromList(
        ResultGrid::ColumnTexts(*m_songs, kNumberColumn));
}

bool RechercheCopyRight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_extract && event->type() == QEvent::FocusIn)
        ExtractFocused();
    return QWidget::eventFilter(watched, event);
}

void RechercheCopyRight::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    if (!sub || !sub->mdiArea())
        return;
    // Leaving the window hands its songs on to the found songs.
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                FeedFoundSongs();
        });
    const int client = sub->mdiArea()->viewport()->height();
    sub->setFixedSize(sub->width() - width() + Twips::ToPixels(kWidth), client);
    WindowHelpers::CentreInMainWindow(this);
    m_extract->setFocus();
}

void RechercheCopyRight::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The song grid reaches down to the bottom of the window.
    const int bottom = Twips::FromPixels(height()) - 60;
    SongsLook::Place(m_songs, kMargin, kSongsTop, kGridWidth, std::max(600, bottom - kSongsTop));
}

void RechercheCopyRight::closeEvent(QCloseEvent *event)
{
    FeedFoundSongs();
    QWidget::closeEvent(event);
}
