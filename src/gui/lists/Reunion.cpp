/*
 * A child window that edits the personal list. m_list holds the rows and ShowRows rebuilds the
 * grid from them. ReunionEditor edits cells in place over the grid, and every scroll, resize,
 * mouse press or rebuild ends the current edit. LoadList reads the list from its file when an
 * activation finds the grid empty. SaveList writes it back after each change, on deactivation and
 * on close, unless the read failed. m_column holds the last clicked column, counted from 1, and
 * decides both the edit mode and what a double click does. Leaving the window hands the list's
 * songs to the session's found songs.
 */
#include "lists/Reunion.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "lists/PersonalListFile.h"
#include "lists/ReunionDialogs.h"
#include "lists/ReunionEditor.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

// kWidth is the base width in twips, given to m_c.WidthTwips. kMinimumHeight is the smallest
// height resizeEvent accepts.
constexpr int kWidth = 9600;
constexpr int kMinimumHeight = 7500;

} // namespace

Reunion::Reunion(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_c(this)
    , m_editor(new ReunionEditor(*m_c.listeChants, m_list, app.session.shared))
{
    setObjectName(QString::fromLatin1(kName));
    resize(Twips::ToPixels(m_c.WidthTwips(kWidth), kMinimumHeight));
    ConnectControls();
    ConnectGrid();
    WatchKeys();
    RefreshCaption();
    EnableControls();
    connect(&app, &App::personalListChanged, this, [this] {
        // The file changed behind the window's back: read again at the next activation.
        m_editor->End();
        // Emptying both the rows and the grid is what makes the grid-empty check in Activated read
        // the file again.
        m_list.Rows().clear();
        m_c.listeChants->Clear();
    });
    // Listening to the area means that activating any other sub-window also runs Deactivated.
    if (QMdiArea *area = app.children.Area())
        connect(area, &QMdiArea::subWindowActivated, this, &Reunion::SubWindowActivated);
}

Reunion::~Reunion() = default;

void Reunion::ConnectControls()
{
    connect(m_c.extrait, &QLineEdit::textChanged, this, &Reunion::EnableControls);
    connect(m_c.rechercher, &QPushButton::clicked, this, &Reunion::Search);
    const std::pair<QPushButton *, void (Reunion::*)()> actions[] = {
        { m_c.inverserP, &Reunion::MoveUp },
        { m_c.inverserS, &Reunion::MoveDown },
        { m_c.ordreAlpha, &Reunion::SortByTitle },
        { m_c.enlever, &Reunion::Remove },
        { m_c.toutEnlever, &Reunion::RemoveAll },
        { m_c.horsBase, &Reunion::AddOutside },
        { m_c.imprimerListe, &Reunion::SavedLists },
        { m_c.fichierTexte, &Reunion::TransferToText },
    };
    for (const auto &[button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
    connect(m_c.quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(&m_app.router, &CommandRouter::availabilityChanged, this, &Reunion::EnableControls);
    connect(m_editor, &ReunionEditor::started, this, &Reunion::EnableControls);
    connect(m_editor, &ReunionEditor::ended, this, [this] {
        // After each edit the column goes back to 1.
        m_column = 1;
        EnableControls();
    });
}

void Reunion::ConnectGrid()
{
    Grid *grid = m_c.listeChants;
    connect(
        grid, &QTableWidget::cellClicked, this, [this](int, int column) { m_column = column + 1; });
    connect(grid, &Grid::rowDoubleClicked, this, &Reunion::DoubleClicked);
    connect(grid, &Grid::mouseButtonPressed, this, [this](int button, int row) {
        // Any press on the grid ends the edit first; button 2 then goes to RightPressed.
        m_editor->End();
        if (button == 2)
            RightPressed(row);
    });
    connect(grid, &Grid::ctrlKPressed, this, [this] {
        PrintGridTable::Run(m_app, *m_c.listeChants, 3, m_app.session.listSettings.ListTitle, true);
    });
    // The editors lie over the cells: the edit must not outlive a scroll or a resize.
    for (QScrollBar *bar : { grid->verticalScrollBar(), grid->horizontalScrollBar() })
        connect(bar, &QScrollBar::valueChanged, m_editor, &ReunionEditor::End);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, m_editor, &ReunionEditor::End);
    // The grid's own resize events and key presses come through eventFilter.
    grid->installEventFilter(this);
}

void Reunion::WatchKeys()
{
    // "+" and the keys of an edit act wherever the focus is in the window.
    for (QWidget *child : findChildren<QWidget *>()) {
        // Only children that exist when this runs and can take focus get the filter.
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
    }
}

void Reunion::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // As tall as the frame's client area and centred in it; a fixed border from then on.
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    if (sub && sub->mdiArea()) {
        const QSize frame = sub->size() - size();
        // The window is never shorter than the minimum height plus the frame's decoration.
        const int tall = std::max(
            sub->mdiArea()->viewport()->height(), Twips::ToPixels(kMinimumHeight) + frame.height());
        // The captions' widths are known once the window is shown.
        const int wide = Twips::ToPixels(m_c.WidthTwips(kWidth));
        // A fixed size keeps the user from resizing the sub-window.
        sub->setFixedSize(wide + frame.width(), tall);
        WindowHelpers::CentreInMainWindow(this);
    }
}

void Reunion::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_editor->End();
    // The minimum size is enforced before the controls are laid out.
    WindowHelpers::EnforceMinimumSize(this, kWidth, kMinimumHeight);
    m_c.Arrange(Twips::FromPixels(width()), Twips::FromPixels(height()));
}

void Reunion::closeEvent(QCloseEvent *event)
{
    // The window refuses to close while a cell is being edited; the edit must first end with Enter
    // or Escape.
    if (m_editor->IsEditing()) {
        event->ignore();
        return;
    }
    m_closed = true;
    // The found songs are emptied before the list is saved, and m_closed stops Deactivated from
    // filling them again.
    m_app.session.foundSongs.ClearFoundSongs();
    SaveList();
    QWidget::closeEvent(event);
}

void Reunion::mousePressEvent(QMouseEvent *event)
{
    m_editor->End();
    QWidget::mousePressEvent(event);
}

bool Reunion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.listeChants && event->type() == QEvent::Resize)
        m_editor->End();
    // Keys handled by KeyPressed are swallowed; all other events go on to the base filter.
    if (event->type() == QEvent::KeyPress && KeyPressed(watched, static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Reunion::KeyPressed(QObject *target, QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (m_editor->IsEditing()) {
        // While editing, only Enter and Escape are handled: Escape restores the cell and Enter
        // keeps the change. Every other key goes to the editor.
        if (!enter && key != Qt::Key_Escape)
            return false;
        key == Qt::Key_Escape ? m_editor->Restore() : m_editor->End();
        m_c.listeChants->setFocus();
        return true;
    }
    // The check is made on the typed text, so any key that types a plus sign adds an outside row.
    if (event->text() == QStringLiteral("+")) {
        AddOutside();
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_c.quitter->click();
        return true;
    }
    // Space and Delete act only on the grid, and only without modifiers.
    if (target == m_c.listeChants && event->modifiers() == Qt::NoModifier) {
        if (key == Qt::Key_Space) {
            m_column = 1;
            EditSelectedRow();
            return true;
        }
        if (key == Qt::Key_Delete) {
            Remove();
            return true;
        }
    }
    if (!enter)
        return false;
    // Enter presses the button that has the focus, elsewhere the default button.
    if (auto *button = qobject_cast<QPushButton *>(target))
        button->click();
    else if (m_c.rechercher->isEnabled())
        Search();
    // Enter is always consumed here, even when the search button is disabled and nothing happens.
    return true;
}

void Reunion::Activated()
{
    SongGridMenus::ClearContext(m_app);
    m_active = true;
    // The file is read only when the grid is empty: on the first activation, or after
    // personalListChanged has emptied it.
    if (m_c.listeChants->RowCount() == 0)
        LoadList();
    m_c.extrait->setFocus();
    // The found songs are offered only on the first activation.
    if (!m_offerDone) {
        m_offerDone = true;
        OfferFoundSongs();
    }
}

void Reunion::SubWindowActivated(QMdiSubWindow *active)
{
    // Any other sub-window becoming active, or none at all, counts as leaving this window.
    if (active != ChildWindows::SubWindowOf(this))
        Deactivated();
}

// Heard from the frame and from the area alike: the list is handed on once per leave, and never
// by a window closing, whose found songs were just emptied.
void Reunion::Deactivated()
{
    if (!m_active || m_closed)
        return;
    m_active = false;
    QStringList numbers;
    const int songCount = m_app.session.database.Counts().SongCount;
    for (const PersonalListRow &row : m_list.Rows()) {
        // Rows whose Song returns 0 are left out of the found songs.
        if (const int song = row.Song(songCount))
            numbers.append(QString::number(song));
    }
    m_app.session.foundSongs.SetFoundSongsFromList(numbers);
    SaveList();
}

void Reunion::LoadList()
{
    m_column = 1;
    Session &session = m_app.session;
    const FileResult loaded
        = PersonalListFile::Load(PersonalListFile::PathIn(session.folders), m_list.Rows());
    // The rows are shown even when the read failed.
    ShowRows();
    // A list that could not be read is never written over by an empty one.
    m_unreadable = !loaded.Ok();
    if (m_unreadable)
        m_app.prompter().Error(loaded.Message());
}

void Reunion::SaveList()
{
    if (m_unreadable)
        return;
    const FileResult saved
        = PersonalListFile::Save(PersonalListFile::PathIn(m_app.session.folders), m_list.Rows());
    if (!saved.Ok())
        m_app.prompter().Error(saved.Message());
}

void Reunion::ShowRows(int selected)
{
    m_editor->End();
    m_c.listeChants->SetRedraw(false);
    m_c.listeChants->Clear();
    for (const PersonalListRow &row : m_list.Rows())
        m_c.listeChants->AddRow(row.Line());
    WindowHelpers::StripeRows(*m_c.listeChants);
    m_c.listeChants->SetSelectedRow(selected);
    if (selected >= 0)
        m_c.listeChants->scrollToItem(m_c.listeChants->item(selected, 0));
    m_c.listeChants->SetRedraw(true);
}

void Reunion::RefreshCaption()
{
    setWindowTitle(PersonalList::Caption(m_app.session.listSettings.ListTitle));
}

void Reunion::EnableControls()
{
    const bool free = !m_editor->IsEditing();
    for (QPushButton *button : m_c.Buttons())
        button->setEnabled(free);
    // The print button also needs the router to report ImprimerReunion as available;
    // availabilityChanged reruns this method.
    m_c.imprimerListe->setEnabled(free && m_app.router.IsAvailable(Command::ImprimerReunion));
    m_c.extrait->setEnabled(free);
    const bool search = free && !m_c.extrait->text().isEmpty();
    m_c.rechercher->setEnabled(search);
    m_c.rechercher->setDefault(search);
}

void Reunion::OfferFoundSongs()
{
    // The grid is rebuilt only when the offer changed the count, but the list is saved either way.
    const int before = m_list.Count();
    ReunionDialogs::OfferFoundSongs(m_app, m_list);
    if (m_list.Count() != before)
        ShowRows();
    SaveList();
}

int Reunion::SelectedSong() const
{
    const int row = m_c.listeChants->SelectedRow();
    // Contains rejects -1 and out-of-range rows, which makes the result 0, meaning no song.
    return m_list.Contains(row) ? m_list.Rows()[row].Song(m_app.session.database.Counts().SongCount)
                                : 0;
}

void Reunion::EditSelectedRow()
{
    // The second argument is true when the clicked column is not the first.
    m_editor->Begin(m_c.listeChants->SelectedRow(), m_column != 1);
}

void Reunion::DoubleClicked(int row)
{
    if (row < 0 || m_c.listeChants->SelectedRow() < 0)
        return;
    // A double click on column 3 opens the song with Voir; on any other column it edits the row.
    if (m_column != 3) {
        EditSelectedRow();
        return;
    }
    if (const int song = SelectedSong()) {
        // The song is stored as a qint16 and the context reference is cleared before Voir runs.
        m_app.session.shared.ContextSongNumber = qint16(song);
        m_app.session.shared.ContextReference.clear();
        m_app.router.Run(Command::Voir);
    }
}

void Reunion::RightPressed(int row)
{
    // A right press counts only on the row that is selected.
    const int song = row >= 0 && m_c.listeChants->SelectedRow() == row ? SelectedSong() : 0;
    if (song <= 0)
        return;
    m_app.session.shared.ContextSongNumber = qint16(song);
    m_app.session.shared.ContextReference.clear();
    m_app.Popups().ShowSongMenu(
        qint16(song), QCursor::pos(), { QStringLiteral("Ajouter_ListePersonnalisee") });
}

void Reunion::Search()
{
    if (!m_c.rechercher->isEnabled())
        return;
    m_c.rechercher->setFocus();
    ReunionDialogs::Search(
        m_app, m_list, m_c.extrait->text(), m_c.progressBar1, [this] { ShowRows(); });
    ShowRows();
    m_c.extrait->setFocus();
    SaveList();
}

void Reunion::AddOutside()
{
    const int row = m_list.AddFree();
    // A negative row means no row was added.
    if (row < 0)
        return;
    ShowRows(row);
    EditSelectedRow();
}

void Reunion::MoveUp()
{
    // MoveUp returns the row's new index, and that row becomes the selection.
    ShowRows(m_list.MoveUp(m_c.listeChants->SelectedRow()));
    SaveList();
}

void Reunion::MoveDown()
{
    ShowRows(m_list.MoveDown(m_c.listeChants->SelectedRow()));
    SaveList();
}

void Reunion::Remove()
{
    const int row = m_c.listeChants->SelectedRow();
    if (row < 0)
        return;
    ShowRows(m_list.Remove(row));
    m_c.listeChants->setFocus();
    SaveList();
}

void Reunion::RemoveAll()
{
    if (ReunionDialogs::ConfirmClear(m_app)) {
        // Clear also receives the list settings, and the caption is refreshed afterwards from
        // their title.
        m_list.Clear(m_app.session.listSettings);
        RefreshCaption();
        ShowRows();
        SaveList();
    }
    m_c.extrait->setFocus();
}

void Reunion::SortByTitle()
{
    m_list.SortByTitle();
    ShowRows();
    SaveList();
}

void Reunion::SavedLists()
{
    // The list is saved before the dialog runs, so the dialog works on the current file.
    // Afterwards the caption and the rows are read again, because the dialog may have loaded
    // another list.
    SaveList();
    m_app.router.Run(Command::ImprimerReunion);
    RefreshCaption();
    LoadList();
}

void Reunion::TransferToText()
{
    ReunionDialogs::TransferToText(m_app, m_list);
}
