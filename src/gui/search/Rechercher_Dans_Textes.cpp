/*
 * Builds and runs the lyric-search child window: an extract box, a concordance rebuild button, a
 * progress bar, a frame holding Rechercher and Fermer, and a four-column song grid. Activation
 * makes sure the concordance file exists and, whenever its state is not Built, asks whether to
 * rebuild it. Search passes the extract to the session's text search and fills the grid from the
 * rows it returns, sorted by the "Titre" key. All geometry is written in twips and converted on
 * placement, so ArrangeFor can lay everything out from the window's size in twips. Leaving the
 * window, whether by deactivation or by closing, copies the grid's song numbers into the session's
 * found songs.
 */
#include "search/Rechercher_Dans_Textes.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"
#include "print/PrintGridTable.h"
#include "search/ConcordanceBuilder.h"
#include "search/ConcordanceFile.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Layout values in twips: the design width, the minimum size, the button frame, the rebuild
// button's width and the grid's top. kExtractLength caps the extract box, and kColumns is how many
// grid columns Ctrl+K prints.
constexpr int kDesignWidth = 9630;
constexpr int kMinimumWidth = 8700;
constexpr int kMinimumHeight = 4700;
constexpr int kExtractLength = 60;
constexpr int kFrameWidth = 1500;
constexpr int kFrameHeight = 1020;
constexpr int kRebuildWidth = 1740;
constexpr int kGridTop = 1380;
constexpr int kColumns = 4;

// Converts each of the four twip values on its own before setting the geometry.
void Place(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(
        Twips::ToPixels(x), Twips::ToPixels(y), Twips::ToPixels(width), Twips::ToPixels(height));
}

// The rebuild's and the search's progress on the window's own bar, with the hourglass.
class BarProgress : public Progress
{
public:
    // Busy state goes to the application-wide indicator passed in, while percentages go to this
    // window's own bar.
    BarProgress(QProgressBar &bar, Progress &busy)
        : m_bar(bar)
        , m_busy(busy)
    { }
    void SetBusy(bool busy) override { m_busy.SetBusy(busy); }
    void Show(int percent) override
    {
        // Out-of-range values are clamped. For example, 120 on the 0–100 bar shows 100. The bar is
        // repainted at once, and only when its value changes, so it advances during a long
        // synchronous loop without repainting for repeated values.
        const int value = qBound(m_bar.minimum(), percent, m_bar.maximum());
        if (value != m_bar.value()) {
            m_bar.setValue(value);
            m_bar.repaint();
        }
    }

private:
    QProgressBar &m_bar;
    Progress &m_busy;
};

} // namespace

// Laying out at the design width and minimum height here places every control before the first
// resize event arrives.
Rechercher_Dans_Textes::Rechercher_Dans_Textes(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("Rechercher_Dans_Textes"));
    setWindowTitle(QStringLiteral("Rechercher un chant par son texte"));
    setWindowIcon(app.Popups().Picture(QStringLiteral("IconeRechercher")));
    resize(Twips::ToPixels(kDesignWidth, kMinimumHeight));
    BuildControls();
    PrepareGrid();
    ArrangeFor(kDesignWidth, kMinimumHeight);
}

void Rechercher_Dans_Textes::BuildControls()
{
    m_label = new QLabel(QStringLiteral("Extrait du &texte recherché :"), this);
    m_label->setObjectName(QStringLiteral("Etiquette1"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont labelFont = m_label->font();
    labelFont.setPointSizeF(12);
    m_label->setFont(labelFont);
    m_extract = new QLineEdit(this);
    m_extract->setObjectName(QStringLiteral("TexteCherche"));
    m_extract->setMaxLength(kExtractLength);
    m_extract->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // The buddy lets the label's Alt+T mnemonic move focus to the extract box.
    m_label->setBuddy(m_extract);
    WindowHelpers::InstallUppercase(m_extract);
    WindowHelpers::SelectAllOnFocus(m_extract);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_rebuild = new QPushButton(QStringLiteral("&MAJ concordance"), this);
    m_rebuild->setObjectName(QStringLiteral("Maj_Concordance"));
    // Only Rechercher is the default button, so the other buttons never take over Return when they
    // get focus.
    m_rebuild->setAutoDefault(false);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Cadre1"));
    m_ok = new QPushButton(QStringLiteral("&Rechercher"), m_frame);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_close = new QPushButton(QStringLiteral("&Fermer"), m_frame);
    m_close->setObjectName(QStringLiteral("Annuler"));
    m_close->setAutoDefault(false);
    Place(m_ok, 60, 120, kFrameWidth - 120, 360);
    Place(m_close, 60, 560, kFrameWidth - 120, 360);
    // Return in the extract box clicks Rechercher, so it runs Search by the same path as a mouse
    // click.
    connect(m_extract, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_ok, &QPushButton::clicked, this, &Rechercher_Dans_Textes::Search);
    connect(m_close, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(m_rebuild, &QPushButton::clicked, this, [this] {
        RebuildConcordance();
        m_extract->setFocus();
    });
    // Escape and Ctrl+K are bound to this window and its children, so they work from any control
    // in it but not from other child windows.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_close, &QPushButton::click);
    auto *ctrlK = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    ctrlK->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlK, &QShortcut::activated, this, &Rechercher_Dans_Textes::CtrlK);
}

void Rechercher_Dans_Textes::PrepareGrid()
{
    // Column 0 holds the song number used by the song menus, and column 1 is both the type-ahead
    // column and the "Titre" sort key. The Ctrl+K picture stays as a hint until the first Search
    // removes it.
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("ListeChants"));
    m_grid->SetColumns({ QStringLiteral("N° Ch"), QStringLiteral("Titre"),
        QStringLiteral("Auteur(s)"), QStringLiteral("Texte") });
    m_grid->SetColumnKey(1, QStringLiteral("Titre"));
    m_grid->SetSortKey(QStringLiteral("Titre"));
    m_grid->SetSorting(true);
    m_grid->SetHeaderColour(WinColour::FromColor(palette().color(QPalette::Window)));
    m_grid->SetPicture(
        m_app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
    SongGridMenus::Attach(m_app, *m_grid, 0);
    SongGridMenus::AttachTypeAhead(*m_grid, 1);
    connect(m_grid, &Grid::ctrlKPressed, this, &Rechercher_Dans_Textes::CtrlK);
}

void Rechercher_Dans_Textes::Activated()
{
    // An activation that arrives while the rebuild question is open is ignored, so a second
    // question is never stacked on the first.
    if (m_asking)
        return;
    // The file is created first so that StateOf has something to inspect. Any state other than
    // Built brings up the question; if the user refuses, the next activation asks again.
    ConcordanceFile::CreateIfMissing(m_app.session.folders);
    if (ConcordanceFile::StateOf(m_app.session.folders) != ConcordanceFile::State::Built)
        RebuildConcordance();
    SongGridMenus::ClearContext(m_app);
}

void Rechercher_Dans_Textes::Deactivated()
{
    FeedFoundSongs();
}

void Rechercher_Dans_Textes::RebuildConcordance()
{
    MessageRequest question;
    question.text = ConcordanceFile::RebuildQuestion();
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNoCancel;
    question.defaultButton = 2;
    m_asking = true;
    const bool yes = m_app.prompter().Message(question) == PromptAnswer::Yes;
    m_asking = false;
    if (!yes)
        return;
    // The search keeps the file mapped, and a mapped file cannot be replaced everywhere.
    m_app.session.textSearch.Forget();
    // The bar shows the rebuild's progress, and the application's busy indicator is switched
    // through the same object.
    BarProgress progress(*m_progress, m_app.progress);
    const FileResult result
        = ConcordanceBuilder::RebuildConcordance(m_app.session.database, progress);
    // A successful rebuild and a refused question both end silently; only a failed rebuild reports
    // a message.
    if (result.Ok())
        return;
    MessageRequest failure;
    failure.text = ConcordanceFile::RebuildFailedMessage(result);
    failure.icon = PromptIcon::Error;
    m_app.prompter().Message(failure);
}

void Rechercher_Dans_Textes::Search()
{
    m_ok->setFocus();
    m_grid->Clear();
    m_grid->RemovePicture();
    // Redraw and sorting stay off while rows are added, so the grid sorts once and paints once
    // when both are switched back on, whatever order the search returned.
    m_grid->SetRedraw(false);
    m_grid->SetSorting(false);
    BarProgress progress(*m_progress, m_app.progress);
    progress.SetBusy(true);
    const std::vector<TextSearchRow> rows
        = m_app.session.textSearch.Search(m_app.session.database, m_extract->text(), progress);
    for (const TextSearchRow &row : rows)
        m_grid->AddRow(row.GridText());
    progress.SetBusy(false);
    m_grid->SetSorting(true);
    WindowHelpers::StripeRows(*m_grid);
    m_grid->SetRedraw(true);
    // With results, the first row is selected and the grid takes focus. With none, focus returns
    // to the extract box so the user can type again.
    if (m_grid->RowCount() > 0) {
        m_grid->SetSelectedRow(0);
        m_grid->setFocus();
    } else {
        m_extract->setFocus();
    }
}

void Rechercher_Dans_Textes::CtrlK()
{
    // Prints the first kColumns (4) columns of the grid under the title "Liste de chants".
    PrintGridTable::Run(m_app, *m_grid, kColumns, QStringLiteral("Liste de chants"), true);
}

void Rechercher_Dans_Textes::FeedFoundSongs()
{
    // Song numbers are read from column 0 in displayed order. An empty grid hands over an empty
    // list.
    QStringList numbers;
    for (int row = 0; row < m_grid->RowCount(); ++row)
        numbers.append(m_grid->CellText(row, 0));
    m_app.session.foundSongs.SetFoundSongsFromList(numbers);
}

void Rechercher_Dans_Textes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Sizing and centring happen only on the first show, so later shows keep whatever size the
    // user gave the window.
    if (m_placed)
        return;
    m_placed = true;
    // The window opens as high as the frame's client area, in its middle.
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        // The subwindow's width minus this widget's width is the frame's extra width. Adding the
        // design width makes the client area 9630 twips wide, and the height fills the MDI
        // viewport.
        sub->resize(sub->width() - width() + Twips::ToPixels(kDesignWidth),
            sub->mdiArea()->viewport()->height());
        WindowHelpers::CentreInMainWindow(this);
    }
    m_extract->setFocus();
}

void Rechercher_Dans_Textes::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WindowHelpers::EnforceMinimumSize(this, kMinimumWidth, kMinimumHeight);
    // Re-lays out from the current size in twips after the minimum size has been applied.
    ArrangeFor(Twips::FromPixels(width()), Twips::FromPixels(height()));
}

void Rechercher_Dans_Textes::closeEvent(QCloseEvent *event)
{
    FeedFoundSongs();
    QWidget::closeEvent(event);
}

void Rechercher_Dans_Textes::ArrangeFor(int width, int height)
{
    // At the design width of 9630: frameLeft = 9630−60−1500 = 8070, rebuildLeft = 8070−120−1740 =
    // 6210, boxWidth = 6210−240 = 5970. At the minimum width of 8700, boxWidth is 5040. boxWidth
    // never drops below 600.
    const int frameLeft = width - 60 - kFrameWidth;
    const int rebuildLeft = frameLeft - 120 - kRebuildWidth;
    const int boxWidth = std::max(600, rebuildLeft - 240);
    Place(m_frame, frameLeft, 0, kFrameWidth, kFrameHeight);
    Place(m_label, 120, 60, boxWidth, 330);
    Place(m_extract, 120, 420, boxWidth, 420);
    Place(m_rebuild, rebuildLeft, 450, kRebuildWidth, 360);
    Place(m_progress, 120, 960, boxWidth, 240);
    Place(m_grid, 0, kGridTop, width, std::max(0, height - kGridTop));
    // The title and author columns scale with r, the ratio of the current width to the design
    // width. The text column takes the rest of the viewport after 900 twips and the scaled 6000,
    // and is never negative. At r = 1 it is gridWidth − 6900.
    const double r = double(width) / kDesignWidth;
    const int gridWidth = Twips::FromPixels(m_grid->viewport()->width());
    m_grid->SetColumnWidthTwips(0, 600);
    m_grid->SetColumnWidthTwips(1, int(3500 * r));
    m_grid->SetColumnWidthTwips(2, int(2500 * r));
    m_grid->SetColumnWidthTwips(3, std::max(0, gridWidth - 900 - int(6000 * r)));
}
