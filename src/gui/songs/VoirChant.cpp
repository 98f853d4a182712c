#include "songs/VoirChant.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"
#include "songs/SongEntry.h"
#include "songs/SongsLook.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

namespace {

// Geometry in twips, as laid out.
constexpr int kDesignWidth = 10080;
constexpr int kDesignHeight = 6180;
constexpr int kMinimumWidth = 9650;
constexpr int kMinimumHeight = 7000;
constexpr int kLabelLeft = 720;
constexpr int kDataLeft = 1020; // leaves room for the captions "Références", "Auteur (1)"
constexpr int kTitleWidth = 4800;
constexpr int kTitleWidthBase = 9735;
constexpr int kDataTop = 2640;
constexpr int kDataStep = 330;
constexpr int kDataHeight = 300;
constexpr int kGridTop = 4140;
constexpr int kGridHeight = 1215;
constexpr int kCopyrightTop = 5400;
constexpr int kCopyrightHeight = 735;

QLabel *TitleLabel(QWidget *parent, const QString &name, double points)
{
    QLabel *label = SongsLook::DataLabel(parent, name);
    label->setFont(SongsLook::Arial(points, true));
    label->setWordWrap(true);
    SongsLook::SetTextColour(label, WindowLook::kDarkBlue);
    return label;
}

} // namespace

VoirChant::VoirChant(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("VoirChant"));
    setWindowTitle(QStringLiteral("Voir un chant"));
    resize(Twips::ToPixels(kDesignWidth, kDesignHeight));
    BuildButtons();
    BuildLabels();
    BuildSongbookGrid();
    m_copyright = SongsLook::DataLabel(this, QStringLiteral("CopyRight"));
    m_copyright->setAlignment(Qt::AlignCenter);
    m_copyright->setFont(SongsLook::Arial(8));
    m_copyright->setWordWrap(true);
    m_texte = new QPlainTextEdit(this);
    m_texte->setObjectName(QStringLiteral("Texte"));
    m_texte->setReadOnly(true); // key strokes never change what was read from the file
    m_texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texte->setFont(SongsLook::Arial(10.5));
    SongsLook::SetBackground(m_texte, WindowLook::kCream);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("Ligne1"));
    SongsLook::SetBackground(m_line, WindowLook::kDarkBlue);
    ArrangeFor(kDesignWidth, kDesignHeight);
}

void VoirChant::BuildButtons()
{
    m_number = SongsLook::NumberBox(this);
    SongsLook::Place(SongsLook::Caption(this, QStringLiteral("&N°"), m_number), 60, 90, 300, 285);
    SongsLook::Place(m_number, 360, 0, 1440, 420);
    connect(m_number, &QLineEdit::textChanged, this, [this] { m_song = 0; });
    connect(m_number, &QLineEdit::returnPressed, this, &VoirChant::Display);
    auto button = [this](const QString &name, const QString &caption, int x) {
        QPushButton *b = SongsLook::Button(this, name, caption);
        SongsLook::Place(b, x, 60, 1260, 360);
        return b;
    };
    m_voir = button(QStringLiteral("Voir"), QStringLiteral("&Voir"), 1920);
    m_autre = button(QStringLiteral("Autre"), QStringLiteral("&Autres options"), 3240);
    m_quitter = button(QStringLiteral("Quitter"), QStringLiteral("&Fermer"), 4560);
    m_voir->setDefault(true);
    connect(m_voir, &QPushButton::clicked, this, &VoirChant::Display);
    connect(m_autre, &QPushButton::clicked, this, &VoirChant::OtherOptions);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_quitter, &QPushButton::click);
}

void VoirChant::BuildLabels()
{
    m_titreT1 = TitleLabel(this, QStringLiteral("TitreT1"), 12.75);
    m_titreT2 = TitleLabel(this, QStringLiteral("TitreT2"), 12.75);
    m_titre1 = TitleLabel(this, QStringLiteral("Titre1"), 9);
    m_titre2 = TitleLabel(this, QStringLiteral("Titre2"), 9);
    const std::pair<QLabel *, int> titles[]
        = { { m_titreT1, 600 }, { m_titreT2, 1210 }, { m_titre1, 1860 }, { m_titre2, 2230 } };
    for (const auto &[label, top] : titles) {
        const bool second = label == m_titreT2 || label == m_titre2;
        QLabel *caption = SongsLook::Caption(
            this, second ? QStringLiteral("Titre 2") : QStringLiteral("Titre"));
        SongsLook::Place(caption, 0, top + 30, 700, 285);
    }
    const std::pair<const char *, const char *> data[] = {
        { "Auteur1", "Auteur (1)" },
        { "Auteur2", "Auteur (2)" },
        { "References", "Références" },
        { "Cle", "Clé" },
        { "Source", "Source" },
        { "Tempo", "Tempo" },
    };
    for (const auto &[name, caption] : data) {
        m_dataLabels.append(SongsLook::DataLabel(this, QString::fromLatin1(name)));
        m_dataCaptions.append(SongsLook::Caption(this, QString::fromUtf8(caption)));
    }
}

void VoirChant::BuildSongbookGrid()
{
    m_songbooks = new Grid(this);
    m_songbooks->setObjectName(QStringLiteral("ListeRecueils"));
    m_songbooks->SetColumns({ QString(), QStringLiteral("Recueil"), QStringLiteral("Editeur"),
        QStringLiteral("N°/recueil") });
    m_songbooks->SetHeaderColour(WinColour::FromColor(palette().color(QPalette::Window)));
    m_songbooks->SetSelection(Grid::Selection::Single);
    m_songbooks->setEnabled(false);
    connect(m_songbooks, &Grid::rowClicked, this, [this](int row) {
        if (row >= 0 && row < int(m_rows.size()))
            m_number->setText(m_rows[size_t(row)].Reference());
    });
}

void VoirChant::Activated()
{
    if (m_song != 0) {
        if (const auto view = SongView::Compose(m_app.session.database, m_song))
            Fill(*view);
    }
    SongEntry::OpenContextSong(m_app, m_number, m_voir);
}

void VoirChant::Display()
{
    m_voir->setFocus();
    const int song = SongEntry::Read(m_app, m_number);
    if (song == 0)
        return;
    m_app.progress.SetBusy(true);
    const auto view = SongView::Compose(m_app.session.database, song);
    if (view)
        Fill(*view);
    m_song = view ? song : 0;
    m_app.progress.SetBusy(false);
    m_number->setFocus();
    m_number->selectAll();
}

void VoirChant::Fill(const SongViewContent &view)
{
    m_titreT1->setText(view.TitreT1);
    m_titreT2->setText(view.TitreT2);
    m_titre1->setText(view.Titre1);
    m_titre2->setText(view.Titre2);
    const QString *values[]
        = { &view.Auteur1, &view.Auteur2, &view.References, &view.Cle, &view.Source, &view.Tempo };
    for (int i = 0; i < m_dataLabels.size(); ++i)
        m_dataLabels[i]->setText(*values[i]);
    m_texte->setPlainText(view.lyrics.join(u'\n'));
    m_copyright->setText(view.copyright.join(u'\n'));
    FillSongbooks(view.songbooks);
}

void VoirChant::FillSongbooks(const std::vector<SongbookRow> &rows)
{
    m_rows = rows;
    m_songbooks->Clear();
    m_songbooks->setEnabled(false);
    for (const SongbookRow &row : rows)
        m_songbooks->AddRow(row.RowText());
    WindowHelpers::StripeRows(*m_songbooks);
    m_songbooks->setEnabled(!rows.empty());
    FitSongbookColumns();
}

void VoirChant::OtherOptions()
{
    if (m_song == 0)
        Display();
    if (m_song == 0) {
        m_number->setFocus();
        return;
    }
    // The song is already on view here: "Voir (&Données)" has nothing to add.
    m_app.Popups().ShowSongMenu(qint16(m_song), QCursor::pos(), { QStringLiteral("Voir_Donnees") });
}

void VoirChant::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // At first the window fills the frame's client area.
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        sub->resize(sub->mdiArea()->viewport()->size());
        WindowHelpers::CentreInMainWindow(this);
    }
    m_number->setFocus();
}

void VoirChant::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    WindowHelpers::EnforceMinimumSize(this, kMinimumWidth, kMinimumHeight);
    ArrangeFor(width, height);
}

void VoirChant::ArrangeFor(int width, int height)
{
    const int titleWidth = int(double(kTitleWidth) * width / kTitleWidthBase);
    const int titleRight = kLabelLeft + titleWidth;
    SongsLook::Place(m_titreT1, kLabelLeft, 600, titleWidth, 615);
    SongsLook::Place(m_titreT2, kLabelLeft, 1210, titleWidth, 615);
    SongsLook::Place(m_titre1, kLabelLeft, 1860, titleWidth, 345);
    SongsLook::Place(m_titre2, kLabelLeft, 2230, titleWidth, 345);
    // Authors take the whole width; references and source share their row with key and tempo.
    const int split = kDataLeft + (titleRight - kDataLeft) * 3 / 5;
    for (int i = 0; i < m_dataLabels.size(); ++i) {
        const int row = i < 2 ? i : 2 + (i - 2) / 2;
        const bool right = i >= 2 && i % 2 == 1;
        const int top = kDataTop + row * kDataStep;
        const int captionLeft = right ? split + 120 : 0;
        const int left = right ? captionLeft + 600 : kDataLeft;
        const int end = i < 2 || right ? titleRight : split;
        SongsLook::Place(m_dataCaptions[i], captionLeft, top + 15, left - captionLeft, kDataHeight);
        SongsLook::Place(m_dataLabels[i], left, top, end - left, kDataHeight);
    }
    SongsLook::Place(m_line, titleRight + 60, 0, 30, height);
    const int texteLeft = titleRight + 120;
    SongsLook::Place(m_texte, texteLeft, 0, width - texteLeft - 100, height);
    // A window taller than laid out gives the room to the songbooks; the copyright block stays
    // at the bottom.
    const int extra = std::max(0, height - kDesignHeight);
    SongsLook::Place(m_copyright, 0, kCopyrightTop + extra, texteLeft - 120, kCopyrightHeight);
    const int gridWidth = texteLeft - 180;
    SongsLook::Place(m_songbooks, 0, kGridTop, gridWidth, kGridHeight + extra);
    FitSongbookColumns();
}

void VoirChant::FitSongbookColumns()
{
    // The abbreviation, the publisher and the number are as wide as what they show; "Recueil"
    // stretches over the rest. Only when the grid is too narrow for both names do they share
    // its room in proportion to their lengths.
    Grid &grid = *m_songbooks;
    const auto needed = [&grid](int column) { return grid.ContentWidth(column); };
    const int names = std::max(0,
        grid.width() - 2 * grid.frameWidth() - needed(0) - needed(3)
            - grid.verticalScrollBar()->sizeHint().width());
    const int recueil = needed(1);
    const int editeur = needed(2);
    const int editeurWidth
        = recueil + editeur <= names ? editeur : names * editeur / std::max(1, recueil + editeur);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid.setColumnWidth(0, needed(0));
    grid.setColumnWidth(2, editeurWidth);
    grid.setColumnWidth(3, needed(3));
}
