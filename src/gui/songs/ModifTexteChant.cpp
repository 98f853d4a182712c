#include "songs/ModifTexteChant.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/WindowHelpers.h"
#include "platform/Twips.h"
#include "songs/SongEntry.h"
#include "songs/SongsLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kDesignWidth = 7800;
constexpr int kDesignHeight = 8400;
constexpr int kTextTop = 1140;
constexpr int kButtonsHeight = 540;

} // namespace

ModifTexteChant::ModifTexteChant(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_editing(app.session.shared)
{
    setObjectName(QStringLiteral("ModifTexteChant"));
    setWindowTitle(QStringLiteral("Modifier le texte d'un chant"));
    resize(Twips::ToPixels(kDesignWidth, kDesignHeight));
    m_number = SongsLook::NumberBox(this);
    SongsLook::Place(
        SongsLook::Caption(this, QStringLiteral("&N° du chant :"), m_number), 60, 90, 1140, 285);
    SongsLook::Place(m_number, 1200, 0, 1440, 420);
    m_ok = SongsLook::Button(this, QStringLiteral("OK"), QStringLiteral("&Modifier"));
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    m_title = SongsLook::DataLabel(this, QStringLiteral("LeTitreChant"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(SongsLook::Arial(12, true));
    m_texte = new QPlainTextEdit(this);
    m_texte->setObjectName(QStringLiteral("TexteChant"));
    m_texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texte->setFont(SongsLook::Arial(10.5));
    m_enregistrer
        = SongsLook::Button(this, QStringLiteral("Enregistrer"), QStringLiteral("&Enregistrer"));
    m_abandonner
        = SongsLook::Button(this, QStringLiteral("Abandonner"), QStringLiteral("&Abandonner"));

    connect(m_number, &QLineEdit::textChanged, m_title, &QLabel::clear);
    connect(m_number, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_ok, &QPushButton::clicked, this, &ModifTexteChant::Modify);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(m_enregistrer, &QPushButton::clicked, this, &ModifTexteChant::Save);
    connect(m_abandonner, &QPushButton::clicked, this, &ModifTexteChant::Abandon);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
        [this] { (m_editing.IsEditing() ? m_abandonner : m_quitter)->click(); });
    EnterNumberState();
}

void ModifTexteChant::EnterNumberState()
{
    m_number->setEnabled(true);
    m_ok->setEnabled(true);
    m_ok->setDefault(true);
    m_quitter->setEnabled(true);
    m_texte->setEnabled(false);
    m_enregistrer->setEnabled(false);
    m_abandonner->setEnabled(false);
    m_editing.Leave();
}

void ModifTexteChant::EnterEditState()
{
    m_number->setEnabled(false);
    m_ok->setEnabled(false);
    m_ok->setDefault(false);
    m_quitter->setEnabled(false);
    m_texte->setEnabled(true);
    m_enregistrer->setEnabled(true);
    m_abandonner->setEnabled(true);
    m_editing.Enter();
    m_texte->setFocus();
}

void ModifTexteChant::Activated()
{
    SongEntry::OpenContextSong(m_app, m_number, m_ok);
}

void ModifTexteChant::Modify()
{
    if (!SongEntry::MayStartEdit(m_app, m_number))
        return;
    const int song = SongEntry::Read(m_app, m_number);
    if (song == 0)
        return;
    m_app.progress.SetBusy(true);
    const auto edit = LyricsEdit::Load(m_app.session.database, song);
    m_app.progress.SetBusy(false);
    if (!edit)
        return;
    m_edit = *edit;
    m_title->setText(m_edit.titleLine);
    m_texte->setPlainText(m_edit.lyrics);
    EnterEditState();
}

void ModifTexteChant::Save()
{
    m_app.progress.SetBusy(true);
    const bool saved = m_edit.Save(m_app.session.database, m_texte->toPlainText());
    m_app.progress.SetBusy(false);
    if (!saved) {
        m_app.prompter().Error(QStringLiteral("Impossible d'enregistrer le texte du chant N° %1 : "
                                              "vérifiez que le disque n'est ni plein ni protégé.")
                                   .arg(m_edit.song));
        return;
    }
    m_texte->clear();
    EnterNumberState();
    m_number->setFocus();
}

void ModifTexteChant::Abandon()
{
    const PromptAnswer answer = m_app.prompter().Ask(
        QStringLiteral("Voulez vous réellement abandonner la saisie du chant ?"),
        PromptButtons::YesNo, 2);
    if (answer != PromptAnswer::Yes) {
        m_texte->setFocus();
        return;
    }
    m_edit.Abandon(m_app.session.database);
    m_texte->clear();
    EnterNumberState();
    m_number->setFocus();
}

void ModifTexteChant::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        const QSize client = sub->mdiArea()->viewport()->size();
        const QSize frame = sub->size() - size();
        sub->resize((Twips::ToPixels(kDesignWidth, kDesignHeight) + frame).boundedTo(client));
        WindowHelpers::CentreInMainWindow(this);
    }
    m_number->setFocus();
}

void ModifTexteChant::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    SongsLook::Place(m_ok, 2760, 60, 1215, 360);
    SongsLook::Place(m_quitter, width - 1215 - 120, 60, 1215, 360);
    SongsLook::Place(m_title, 120, 540, width - 240, 480);
    const int buttonsTop = height - kButtonsHeight + 60;
    SongsLook::Place(m_texte, 120, kTextTop, width - 240, buttonsTop - 60 - kTextTop);
    SongsLook::Place(m_enregistrer, width / 2 - 1215 - 60, buttonsTop, 1215, 360);
    SongsLook::Place(m_abandonner, width / 2 + 60, buttonsTop, 1215, 360);
}

void ModifTexteChant::closeEvent(QCloseEvent *event)
{
    if (m_editing.RefusesClose(event))
        return;
    QWidget::closeEvent(event);
}
