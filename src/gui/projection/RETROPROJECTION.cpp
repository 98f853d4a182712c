#include "projection/RETROPROJECTION.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "lists/PersonalListFile.h"
#include "print/Config_Impression_Cht.h"
#include "projection/ConfigurationChant.h"
#include "projection/ControlColumn.h"
#include "projection/Diapo.h"
#include "projection/ProjectionSettings.h"
#include "projection/SlideLoader.h"
#include "projection/SongChoice.h"
#include "projection/VirtualKeyTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The songs of the personal list are where the operator steps through the meeting.
std::vector<ProjectionEntry> PersonalListSongs(Session &session)
{
    std::vector<ProjectionEntry> songs;
    const PersonalListRows rows = PersonalListFile::LoadSongs(
        PersonalListFile::PathIn(session.folders), session.database.Counts().SongCount);
    for (const PersonalListRow &row : rows)
        songs.push_back({ row.key, row.title, row.number });
    return songs;
}

} // namespace

RETROPROJECTION::RETROPROJECTION(App &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_app(app)
    , m_diapo(new Diapo(this))
    , m_column(new ControlColumn(this))
{
    setObjectName(QStringLiteral("RETROPROJECTION"));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    connect(m_column->ok(), &QPushButton::clicked, this, &RETROPROJECTION::OkStep);
    connect(m_column->close(), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_column->next(), &QPushButton::clicked, this, &RETROPROJECTION::NextSong);
    connect(m_column->previous(), &QPushButton::clicked, this, &RETROPROJECTION::PreviousSong);
    connect(m_column->config(), &QPushButton::clicked, this, [this] {
        OpenGlobalSettings();
        EnterEntryMode();
    });
    connect(m_column->numero(), &QLineEdit::textChanged, this, [this] { m_current = 0; });
    m_column->numero()->installEventFilter(this);
    connect(m_diapo, &Diapo::rightButtonPressed, this, &RETROPROJECTION::ShowPopupMenu);
    connect(m_diapo, &Diapo::doubleClicked, this, &RETROPROJECTION::EnterEntryMode);
    Load();
}

RETROPROJECTION::~RETROPROJECTION()
{
    qApp->removeEventFilter(this);
}

void RETROPROJECTION::Project(App &app, QWidget *parent)
{
    RETROPROJECTION window(app, parent);
    window.exec();
}

void RETROPROJECTION::Load()
{
    m_current = 0;
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    m_list.Load(PersonalListSongs(m_app.session));
    RefreshPopupEntries();
    const ProjectionSettings global = ProjectionSettings::Global(m_app.session.settings);
    m_diapo->LoadPicture(PictureFile(global.picturePath));
    m_diapo->SetTiled(global.mosaic);
    EnterEntryMode();
}

void RETROPROJECTION::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    qApp->installEventFilter(this);
    if (!m_contextTaken) {
        m_contextTaken = true;
        // After the window is on screen, so that the song or its messages show over it.
        QTimer::singleShot(0, this, &RETROPROJECTION::TakeContextSong);
    }
}

void RETROPROJECTION::TakeContextSong()
{
    SharedState &shared = m_app.session.shared;
    if (shared.ContextSongNumber != 0 || !shared.ContextReference.isEmpty()) {
        m_column->numero()->setText(shared.ContextSongNumber != 0
                ? QString::number(shared.ContextSongNumber)
                : shared.ContextReference);
        shared.ContextSongNumber = 0;
        shared.ContextReference.clear();
        OkStep();
    }
    shared.ContextReference.clear();
    shared.ContextSongNumber = 0;
}

void RETROPROJECTION::done(int result)
{
    qApp->removeEventFilter(this);
    // The next opening starts again from the personal list file.
    m_app.Popups().SetProjectionEntries({});
    QDialog::done(result);
}

bool RETROPROJECTION::InEntryMode() const
{
    return !m_column->isHidden();
}

void RETROPROJECTION::EnterEntryMode()
{
    m_column->show();
    PlaceSlide();
    m_column->numero()->setFocus();
    m_diapo->show();
}

void RETROPROJECTION::EnterShowMode()
{
    m_column->hide();
    PlaceSlide();
    setFocus();
}

void RETROPROJECTION::PlaceSlide()
{
    m_column->PlaceAtRightEdge(size());
    const int width = InEntryMode() ? m_column->x() + m_column->numero()->x() : this->width();
    m_diapo->setGeometry(0, 0, width, height());
}

void RETROPROJECTION::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PlaceSlide();
}

void RETROPROJECTION::OkStep()
{
    if (m_column->ok()->isVisible())
        m_column->ok()->setFocus();
    SongChoice choice(m_app, *m_column->numero(), *m_column->progress());
    const int song = choice.Choose();
    if (song != 0)
        DrawSong(song);
    else
        EnterEntryMode();
}

void RETROPROJECTION::DrawSong(int song)
{
    Session &session = m_app.session;
    const std::optional<SlideInput> input = SlideLoader::Gather(
        session.database, session.settings, session.listSettings.ContractNumber, song);
    if (!input) {
        EnterEntryMode();
        return;
    }
    Slide slide;
    SlideComposer::Compose(*input, slide);
    // Everything changes before the next paint: the audience sees the old slide, then the new.
    m_diapo->show();
    EnterShowMode();
    m_diapo->SetTiled(input->settings.mosaic);
    m_diapo->LoadPicture(PictureFile(input->settings.picturePath));
    m_diapo->ShowSlide(std::move(slide));
    m_current = song;
    RecordInList(song, input->song.Cle);
}

void RETROPROJECTION::RecordInList(int song, const QString &key)
{
    bool appended = false;
    m_list.Record(song, key, m_app.session.database.ReadTitleLine(song), &appended);
    if (appended)
        RefreshPopupEntries();
}

void RETROPROJECTION::RefreshPopupEntries()
{
    QStringList captions;
    // A title is shown as written: "&" would otherwise mark a shortcut letter.
    for (const ProjectionEntry &entry : m_list.Entries())
        captions.append(QString(entry.title).replace(u'&', QStringLiteral("&&")));
    m_app.Popups().SetProjectionEntries(captions);
}

void RETROPROJECTION::GoToEntry(int index)
{
    if (index < 0 || index >= m_list.Count())
        return;
    m_list.Select(index);
    m_column->numero()->setText(m_list.Entries()[index].number);
    OkStep();
}

void RETROPROJECTION::NextSong()
{
    GoToEntry(m_list.NextIndex());
}

void RETROPROJECTION::PreviousSong()
{
    GoToEntry(m_list.PreviousIndex());
}

void RETROPROJECTION::HideSlide()
{
    m_diapo->hide();
}

void RETROPROJECTION::ShowSlide()
{
    m_diapo->show();
}

void RETROPROJECTION::ShowPopupMenu(const QPoint &globalPos)
{
    Feuille_PopUpMenus &menus = m_app.Popups();
    for (const char *name : { "Reafficher", "ConfigurationChant" }) {
        if (QAction *entry = menus.Entry(QString::fromLatin1(name)))
            entry->setEnabled(m_current != 0);
    }
    for (int i = 0; i < m_list.Count(); ++i) {
        if (QAction *entry = menus.Entry(QStringLiteral("Liste_") + QString::number(i + 1))) {
            entry->setCheckable(true);
            entry->setChecked(i == m_list.Selected());
        }
    }
    RunCommand(menus.ShowProjectionMenu(globalPos));
}

void RETROPROJECTION::RunCommand(const ProjectionCommand &command)
{
    using Kind = ProjectionCommand::Kind;
    switch (command.kind) {
    case Kind::None:
        break;
    case Kind::ListEntry:
        GoToEntry(command.entry - 1);
        break;
    case Kind::Next:
        NextSong();
        break;
    case Kind::Previous:
        PreviousSong();
        break;
    case Kind::Other:
        EnterEntryMode();
        break;
    case Kind::Erase:
        HideSlide();
        break;
    case Kind::Redraw:
        ShowSlide();
        break;
    case Kind::Configure:
        OpenGlobalSettings();
        // The number box still holds the song on screen: it is drawn with the new settings.
        if (m_current != 0)
            OkStep();
        break;
    case Kind::SongSettings: {
        const int song = m_current;
        OpenSongSettings();
        if (song != 0)
            DrawSong(song);
        break;
    }
    }
}

void RETROPROJECTION::OpenGlobalSettings()
{
    Config_Impression_Cht dialog(m_app, this);
    dialog.exec();
}

void RETROPROJECTION::OpenSongSettings()
{
    ConfigurationChant dialog(m_app, m_current, this);
    dialog.exec();
}

void RETROPROJECTION::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        ShowPopupMenu(event->globalPosition().toPoint());
    QDialog::mousePressEvent(event);
}

bool RETROPROJECTION::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_column->numero() && event->type() == QEvent::FocusIn)
        m_diapo->show(); // an erased slide comes back while the operator types
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    return HandleKey(VirtualKeyTable::CodeOf(*key), key->modifiers());
}

bool RETROPROJECTION::HandleKey(int code, Qt::KeyboardModifiers modifiers)
{
    using K = VirtualKeyTable;
    if (InEntryMode())
        return false;
    if (m_diapo->isHidden()) {
        ShowSlide(); // after "E", any key only brings the slide back
        return true;
    }
    const bool jump = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (code) {
    case K::Return:
    case K::Escape:
    case K::Space:
        EnterEntryMode();
        return true;
    case K::PageUp:
    case K::Up:
        jump ? m_diapo->PreviousStanza() : m_diapo->ScrollUp();
        return true;
    case K::PageDown:
    case K::Down:
        jump ? m_diapo->NextStanza() : m_diapo->ScrollDown();
        return true;
    case K::Left:
    case K::KeyP:
        PreviousSong();
        return true;
    case K::Right:
    case K::KeyS:
        NextSong();
        return true;
    case K::Key6:
    case K::KeypadMinus:
        m_diapo->Reduce();
        return true;
    case K::KeypadPlus:
    case K::EqualsPlus:
        m_diapo->Enlarge();
        return true;
    case K::KeyE:
        HideSlide();
        return true;
    case K::KeyR:
        ShowSlide();
        return true;
    default:
        return false;
    }
}

QString RETROPROJECTION::PictureFile(const QString &path) const
{
    // A picture chosen on this machine is a local path; one written by the program on Windows
    // may name a file below the root folder in the logical form.
    if (QFileInfo(path).isFile())
        return path;
    const QString local = m_app.session.folders.ToLocal(path);
    return local.isEmpty() ? path : local;
}
