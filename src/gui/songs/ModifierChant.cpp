#include "songs/ModifierChant.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/WindowHelpers.h"
#include "indexes/TitleIndex.h"
#include "platform/Twips.h"
#include "songs/SongEntry.h"
#include "songs/SongFields.h"
#include "songs/SongsLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kDesignWidth = 9500;
constexpr int kDesignHeight = 8400;
constexpr double kMaximumScale = 1.5;
constexpr int kFieldsTop = 600;
constexpr int kFrameWidth = 2700;

} // namespace

ModifierChant::ModifierChant(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_editing(app.session.shared)
{
    setObjectName(QStringLiteral("ModifierChant"));
    setWindowTitle(QStringLiteral("Gérer les chants"));
    resize(Twips::ToPixels(kDesignWidth, kDesignHeight));
    BuildControls();
    m_fields = std::make_unique<SongFields>(this);
    m_fields->Retablir()->setText(QStringLiteral("Rétablir par le copyright fourni par ")
        + app.session.database.SupplierName().trimmed());
    connect(m_fields->Retablir(), &QPushButton::clicked, this, &ModifierChant::Restore);
    EnterNumberState();
    Arrange();
}

ModifierChant::~ModifierChant() = default;

void ModifierChant::BuildControls()
{
    m_number = SongsLook::NumberBox(this);
    SongsLook::Place(SongsLook::Caption(this, QStringLiteral("&N°"), m_number), 60, 90, 300, 285);
    SongsLook::Place(m_number, 360, 0, 1440, 420);
    m_ok = SongsLook::Button(this, QStringLiteral("OK"), QStringLiteral("&Modifier"));
    m_ajouter = SongsLook::Button(this, QStringLiteral("Ajouter"), QStringLiteral("&Ajouter"));
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_ok, 1920, 60, 1215, 360);
    SongsLook::Place(m_ajouter, 3240, 60, 1215, 360);
    SongsLook::Place(m_quitter, 4560, 60, 1215, 360);
    m_validation = new QFrame(this);
    m_validation->setObjectName(QStringLiteral("Cadre"));
    m_valider = SongsLook::Button(
        m_validation, QStringLiteral("Valider"), QStringLiteral("&Valider (F11)"));
    m_abandonner = SongsLook::Button(
        m_validation, QStringLiteral("Abandonner"), QStringLiteral("A&bandonner"));
    SongsLook::Place(m_valider, 0, 60, 1290, 360);
    SongsLook::Place(m_abandonner, 1410, 60, 1290, 360);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("Ligne3"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);

    connect(m_number, &QLineEdit::textChanged, this, &ModifierChant::UpdateDefaultButton);
    connect(m_number, &QLineEdit::returnPressed, this,
        [this] { m_number->text().isEmpty() ? m_ajouter->click() : m_ok->click(); });
    connect(m_ok, &QPushButton::clicked, this, &ModifierChant::Modify);
    connect(m_ajouter, &QPushButton::clicked, this, &ModifierChant::Add);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(m_valider, &QPushButton::clicked, this, &ModifierChant::Validate);
    connect(m_abandonner, &QPushButton::clicked, this, &ModifierChant::Abandon);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f11, &QShortcut::activated, this, [this] {
        if (m_valider->isEnabled())
            Validate();
    });
    // The cancel key: "&Fermer" in the number state, "A&bandonner" in the edit state.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
        [this] { (m_editing.IsEditing() ? m_abandonner : m_quitter)->click(); });
}

void ModifierChant::EnterNumberState()
{
    m_fields->Clear();
    m_fields->SetEnabled(false);
    m_fields->Retablir()->setEnabled(false);
    m_valider->setEnabled(false);
    m_abandonner->setEnabled(false);
    for (QWidget *w : { static_cast<QWidget *>(m_number), static_cast<QWidget *>(m_ok),
             static_cast<QWidget *>(m_ajouter), static_cast<QWidget *>(m_quitter) })
        w->setEnabled(true);
    m_editing.Leave();
    UpdateDefaultButton();
}

void ModifierChant::EnterEditState(bool restorable)
{
    for (QWidget *w : { static_cast<QWidget *>(m_number), static_cast<QWidget *>(m_ok),
             static_cast<QWidget *>(m_ajouter), static_cast<QWidget *>(m_quitter) })
        w->setEnabled(false);
    m_ok->setDefault(false);
    m_ajouter->setDefault(false);
    m_fields->SetEnabled(true);
    m_fields->Retablir()->setEnabled(restorable);
    m_valider->setEnabled(true);
    m_abandonner->setEnabled(true);
    m_editing.Enter();
    m_fields->First()->setFocus();
}

void ModifierChant::UpdateDefaultButton()
{
    const bool empty = m_number->text().isEmpty();
    m_ok->setDefault(!empty && !m_editing.IsEditing());
    m_ajouter->setDefault(empty && !m_editing.IsEditing());
}

void ModifierChant::Activated()
{
    SongEntry::OpenContextSong(m_app, m_number, m_ok);
    // Back in the window, the first digit typed goes to the number box, not to the button
    // that had the focus when the window was left.
    if (m_number->isEnabled())
        m_number->setFocus(Qt::ActiveWindowFocusReason);
}

void ModifierChant::Modify()
{
    if (!SongEntry::MayStartEdit(m_app, m_number))
        return;
    m_ok->setFocus();
    const int song = SongEntry::Read(m_app, m_number);
    const auto edit = song != 0 ? SongSaver::Modify(m_app.session.database, song) : std::nullopt;
    if (!edit)
        return;
    m_number->setText(QString::number(song));
    m_edit = *edit;
    m_fields->Fill(m_edit.boxes);
    EnterEditState(!m_edit.record.IsUserSong());
}

void ModifierChant::Add()
{
    if (!SongEntry::MayStartEdit(m_app, m_number))
        return;
    const auto edit = SongSaver::Add(m_app.session.database);
    if (!edit) {
        m_app.prompter().Error(QStringLiteral(
            "La base de données contient déjà le plus grand nombre de chants possible : "
            "impossible d'en ajouter un autre."));
        return;
    }
    m_edit = *edit;
    m_number->setText(QString::number(m_edit.song));
    m_fields->Clear();
    EnterEditState(false);
}

void ModifierChant::Restore()
{
    m_fields->FillCopyright(CopyrightBoxes::Composed(m_app.session.database, m_edit.record));
}

void ModifierChant::Validate()
{
    m_valider->setFocus();
    Database &db = m_app.session.database;
    m_app.progress.SetBusy(true);
    FileResult failure;
    const auto changes = SongSaver::Save(db, m_edit, m_fields->Read(), &failure);
    m_app.progress.SetBusy(false);
    if (!changes) {
        m_app.prompter().Error(QStringLiteral("Impossible d'enregistrer le chant N° %1 : vérifiez "
                                              "que le disque n'est ni plein ni protégé.")
                                   .arg(m_edit.song)
            + u'\n' + failure.Message());
        return;
    }
    m_pending.keyChanged |= changes->keyChanged;
    m_pending.titleStartChanged |= changes->titleStartChanged;
    EnterNumberState();
    if (m_edit.song == db.Counts().SongCount)
        m_number->clear();
    m_number->setFocus();
}

void ModifierChant::Abandon()
{
    if (m_edit.IsNew(m_app.session.database.Counts().SongCount))
        m_number->clear();
    SongSaver::Abandon(m_app.session.database, m_edit);
    EnterNumberState();
    m_number->setFocus();
}

void ModifierChant::RebuildOrders()
{
    Database &db = m_app.session.database;
    TitleIndex::RebuildKeyOrder(db, m_pending.keyChanged);
    TitleIndex::RebuildTitleOrder(db, m_pending.titleStartChanged);
}

void ModifierChant::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    if (!sub || !sub->mdiArea())
        return;
    // Leaving the window (another child becomes active) brings the order files up to date.
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                RebuildOrders();
        });
    // As wide as laid out, up to half as wide again on a wide frame.
    const QSize client = sub->mdiArea()->viewport()->size();
    const double scale
        = std::min(kMaximumScale, double(Twips::FromPixels(client.width())) / kDesignWidth);
    const int frameHeight = sub->height() - height();
    sub->resize(QSize(
        Twips::ToPixels(int(kDesignWidth * scale)), Twips::ToPixels(kDesignHeight) + frameHeight)
                    .boundedTo(client));
    WindowHelpers::CentreInMainWindow(this);
    m_number->setFocus();
}

void ModifierChant::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void ModifierChant::Arrange()
{
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    SongsLook::Place(m_validation, width - kFrameWidth - 60, 0, kFrameWidth, 480);
    SongsLook::Place(m_line, 0, 480, width, 60);
    m_fields->Arrange(kFieldsTop, width, height);
}

void ModifierChant::closeEvent(QCloseEvent *event)
{
    if (m_editing.RefusesClose(event))
        return;
    RebuildOrders();
    QWidget::closeEvent(event);
}
