#include "collections/FrmChantsRecueils.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "collections/SongbookGrid.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "records/RecordBytes.h"
#include "songs/SongEntry.h"
#include "songs/SongsLook.h"
#include "util/NumberText.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kWidth = 7200;
constexpr int kHeight = 6600;
constexpr int kNumberLength = 4;

} // namespace

FrmChantsRecueils::FrmChantsRecueils(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_editing(app.session.shared)
{
    setObjectName(QStringLiteral("FrmChantsRecueils"));
    setWindowTitle(QStringLiteral("Ajouter / supprimer un chant d'un recueil"));
    setWindowIcon(QIcon(app.Popups().Picture(QStringLiteral("IconeRecueil"))));
    resize(Twips::ToPixels(kWidth, kHeight));
    m_number = SongsLook::NumberBox(this);
    SongsLook::Place(
        SongsLook::Caption(this, QStringLiteral("N° du chant"), m_number), 120, 165, 1020, 285);
    SongsLook::Place(m_number, 1200, 90, 1440, 420);
    m_ok = SongsLook::Button(this, QStringLiteral("OK"), QStringLiteral("&OK"));
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Titre"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(SongsLook::Arial(13.5, true));
    m_list = SongbookGrid::Make(this);
    m_numberInSongbook = new QLineEdit(this);
    m_numberInSongbook->setObjectName(QStringLiteral("NumeroChantRecueil"));
    m_numberInSongbook->setMaxLength(kNumberLength);
    m_numberInSongbook->setFont(SongsLook::Arial(12));
    WindowHelpers::SelectAllOnFocus(m_numberInSongbook);
    m_numberCaption = SongsLook::Caption(
        this, QStringLiteral("&N° du chant dans le recueil"), m_numberInSongbook);
    m_valider = SongsLook::Button(this, QStringLiteral("Valider"), QStringLiteral("Valider"));
    m_supprimer = SongsLook::Button(
        this, QStringLiteral("Supprimer"), QStringLiteral("&Supprimer le chant du recueil"));
    m_abandonner
        = SongsLook::Button(this, QStringLiteral("Abandonner"), QStringLiteral("A&bandonner"));

    connect(m_number, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_ok, &QPushButton::clicked, this, &FrmChantsRecueils::ChooseSong);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(m_list, &Grid::rowClicked, this, &FrmChantsRecueils::ShowSongbook);
    connect(m_numberInSongbook, &QLineEdit::returnPressed, m_valider, &QPushButton::click);
    connect(m_valider, &QPushButton::clicked, this, &FrmChantsRecueils::StoreNumber);
    connect(m_supprimer, &QPushButton::clicked, this, &FrmChantsRecueils::RemoveSong);
    connect(m_abandonner, &QPushButton::clicked, this, &FrmChantsRecueils::EnterIdleState);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
        [this] { (m_editing.IsEditing() ? m_abandonner : m_quitter)->click(); });
    EnterIdleState();
}

void FrmChantsRecueils::ClearSongbookChoice()
{
    m_list->clearSelection();
    m_songbook = 0;
    m_link = {};
    m_numberInSongbook->clear();
    m_numberInSongbook->setEnabled(false);
    m_valider->setText(QStringLiteral("Valider"));
    m_valider->setEnabled(false);
    m_valider->setDefault(false);
    m_supprimer->setEnabled(false);
}

void FrmChantsRecueils::EnterIdleState()
{
    ClearSongbookChoice();
    m_abandonner->setEnabled(false);
    m_list->setEnabled(false);
    m_number->setEnabled(true);
    m_ok->setEnabled(true);
    m_ok->setDefault(true);
    m_quitter->setEnabled(true);
    m_editing.Leave();
    m_number->setFocus();
}

void FrmChantsRecueils::EnterEditingState()
{
    // A song handed over while editing starts again from the choice of a songbook; the count
    // stays raised once.
    ClearSongbookChoice();
    m_editing.Enter();
    m_abandonner->setEnabled(true);
    m_list->setEnabled(true);
    m_number->setEnabled(false);
    m_ok->setEnabled(false);
    m_ok->setDefault(false);
    m_quitter->setEnabled(false);
    m_list->setFocus();
}

void FrmChantsRecueils::Activated()
{
    SharedState &shared = m_app.session.shared;
    if (m_list->RowCount() == 0)
        SongbookGrid::Fill(*m_list, Songbooks::List(m_app.session.database, true));
    if (!shared.ContextReference.isEmpty()
        || (m_ok->isEnabled() && shared.ContextSongNumber != 0)) {
        m_number->setText(shared.ContextSongNumber != 0 ? QString::number(shared.ContextSongNumber)
                                                        : shared.ContextReference);
        ChooseSong();
    }
    shared.ContextReference.clear();
    shared.ContextSongNumber = 0;
}

void FrmChantsRecueils::ChooseSong()
{
    m_ok->setFocus();
    const int song = SongEntry::Read(m_app, m_number);
    if (song == 0)
        return;
    m_song = song;
    m_title->setText(RecordBytes::RightTrimmed(m_app.session.database.ReadTitleLine(song)));
    EnterEditingState();
}

void FrmChantsRecueils::ShowSongbook(int row)
{
    const int songbook = row < 0 ? 0 : m_list->ItemData(row);
    if (songbook == 0 || !m_editing.IsEditing())
        return;
    m_songbook = songbook;
    m_app.progress.SetBusy(true);
    m_link = SongbookNumbers::Find(m_app.session.database, songbook, m_song);
    m_app.progress.SetBusy(false);
    m_numberInSongbook->setEnabled(true);
    m_valider->setEnabled(true);
    m_valider->setDefault(true);
    if (m_link.Exists()) {
        m_numberInSongbook->setText(NumberText::Plain(m_link.number));
        m_valider->setText(QStringLiteral("Valider"));
    } else {
        m_numberInSongbook->clear();
        m_valider->setText(QStringLiteral("Ajouter au recueil"));
    }
    m_supprimer->setEnabled(m_link.Exists());
}

void FrmChantsRecueils::StoreNumber()
{
    if (m_songbook == 0)
        return;
    m_app.progress.SetBusy(true);
    const SongbookNumberWrite written = SongbookNumbers::Store(
        m_app.session.database, m_link, m_songbook, m_song, m_numberInSongbook->text());
    m_app.progress.SetBusy(false);
    if (!written.Ok()) {
        m_app.prompter().Error(written.message);
        m_numberInSongbook->setFocus();
        return;
    }
    emit m_app.songbookLinksChanged();
    EnterIdleState();
}

void FrmChantsRecueils::RemoveSong()
{
    if (m_songbook == 0)
        return;
    const SongbookNumberWrite written = SongbookNumbers::Remove(m_app.session.database, m_link);
    if (!written.Ok()) {
        m_app.prompter().Error(written.message);
        return;
    }
    emit m_app.songbookLinksChanged();
    EnterIdleState();
}

void FrmChantsRecueils::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        const QSize client = sub->mdiArea()->viewport()->size();
        const QSize frame = sub->size() - size();
        sub->resize((Twips::ToPixels(kWidth, kHeight) + frame).boundedTo(client));
        WindowHelpers::CentreInMainWindow(this);
    }
    m_number->setFocus();
}

void FrmChantsRecueils::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    SongsLook::Place(m_ok, 2760, 120, 1215, 360);
    SongsLook::Place(m_quitter, width - 1215 - 120, 120, 1215, 360);
    SongsLook::Place(m_title, 120, 660, width - 240, 420);
    const int bottom = height - 120;
    SongsLook::Place(m_list, 120, 1200, width - 240, bottom - 1020 - 1200);
    SongbookGrid::FitColumns(*m_list);
    SongsLook::Place(m_numberCaption, 120, bottom - 855, 2400, 285);
    SongsLook::Place(m_numberInSongbook, 2520, bottom - 900, 840, 375);
    SongsLook::Place(m_valider, 3480, bottom - 900, 1815, 375);
    SongsLook::Place(m_supprimer, 120, bottom - 375, 3240, 375);
    SongsLook::Place(m_abandonner, width - 1215 - 120, bottom - 375, 1215, 375);
}

void FrmChantsRecueils::closeEvent(QCloseEvent *event)
{
    if (m_editing.RefusesClose(event))
        return;
    QWidget::closeEvent(event);
}
