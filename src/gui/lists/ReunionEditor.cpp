/*
 * Edits one row of the personal list in place with two frameless line edits laid over the row's
 * key and title cells in the grid's viewport. Begin fills and shows them and enters the shared
 * editing state; each user edit goes through Copy into the list and the grid; End hides them and
 * leaves the state, and Restore puts back the saved values before ending. Begin and End come in
 * pairs, since the state is entered and left only there.
 */
#include "lists/ReunionEditor.h"

#include "app/WindowHelpers.h"
#include "lists/PersonalList.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "util/AnsiCase.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kKeyColumn = 0;
constexpr int kTitleColumn = 1;
constexpr int kNumberColumn = 2;
constexpr int kEditColumnTwips = 1000;

// Hidden and frameless, so that once shown the editor looks like the cell it covers.
QLineEdit *Editor(QWidget *parent, const QString &name)
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(name);
    editor->setFrame(false);
    editor->hide();
    WindowHelpers::SelectAllOnFocus(editor);
    return editor;
}

} // namespace

ReunionEditor::ReunionEditor(Grid &grid, PersonalList &list, SharedState &shared)
    : QObject(&grid)
    , m_grid(grid)
    , m_list(list)
    , m_state(shared)
    , m_key(Editor(grid.viewport(), QStringLiteral("Cle")))
    , m_title(Editor(grid.viewport(), QStringLiteral("Titre")))
{
    WindowHelpers::InstallUppercase(m_title);
    // textEdited fires on user edits only, not on setText, so filling the editors in Begin and
    // rewriting them in Copy do not run Copy again.
    connect(m_key, &QLineEdit::textEdited, this, [this] { Copy(m_key, kKeyColumn); });
    connect(m_title, &QLineEdit::textEdited, this, [this] { Copy(m_title, kTitleColumn); });
}

bool ReunionEditor::Begin(int row, bool titleFocus)
{
    // The editors go over the visible cell rectangles, so a row partly scrolled out is refused,
    // and so is a second Begin during an edit.
    if (IsEditing() || !m_list.Contains(row) || !RowShownWhole(row))
        return false;
    // Widening comes before placing, so the editors take the widened cell rectangles.
    WidenColumns();
    m_row = row;
    const PersonalListRow &cells = m_list.Rows()[row];
    m_keyBefore = cells.key;
    m_titleBefore = cells.title;
    WindowHelpers::SetStoredText(m_key, cells.key, PersonalListRow::kKeyLength);
    WindowHelpers::SetStoredText(m_title, cells.title, PersonalListRow::kTitleLength);
    Place(m_key, kKeyColumn);
    Place(m_title, kTitleColumn);
    // A row whose title may not be typed still shows the title editor, disabled, and the focus
    // then goes to the key editor.
    const bool titleEnabled = m_list.TitleEditable(row);
    m_title->setEnabled(titleEnabled);
    m_key->show();
    m_title->show();
    m_state.Enter();
    emit started();
    (titleFocus && titleEnabled ? m_title : m_key)->setFocus();
    return true;
}

void ReunionEditor::End()
{
    if (!IsEditing())
        return;
    m_key->hide();
    m_title->hide();
    // The row goes back to -1 before ended is emitted, so listeners see no row in edit.
    m_row = -1;
    m_state.Leave();
    emit ended();
}

void ReunionEditor::Restore()
{
    if (!IsEditing())
        return;
    PersonalListRow &cells = m_list.Rows()[m_row];
    cells.key = m_keyBefore;
    cells.title = m_titleBefore;
    m_grid.SetCellText(m_row, kKeyColumn, m_keyBefore);
    m_grid.SetCellText(m_row, kTitleColumn, m_titleBefore);
    End();
}

bool ReunionEditor::RowShownWhole(int row) const
{
    // The key cell stands for the row: an invalid rectangle means the row is not laid out, and the
    // other checks keep it wholly inside the viewport.
    const QRect cell = m_grid.visualRect(m_grid.model()->index(row, kKeyColumn));
    return cell.isValid() && cell.top() >= 0 && cell.bottom() < m_grid.viewport()->height();
}

void ReunionEditor::WidenColumns()
{
    for (int column : { kKeyColumn, kTitleColumn }) {
        if (m_grid.ColumnWidthTwips(column) < kEditColumnTwips)
            m_grid.SetColumnWidthTwips(column, kEditColumnTwips);
    }
    // The number column takes whatever is left of the viewport, never below zero: with a viewport
    // of 6000 twips, a key of 1000 and a title of 3900 leave 1100.
    const int rest = Twips::FromPixels(m_grid.viewport()->width())
        - m_grid.ColumnWidthTwips(kKeyColumn) - m_grid.ColumnWidthTwips(kTitleColumn);
    m_grid.SetColumnWidthTwips(kNumberColumn, std::max(0, rest));
}

void ReunionEditor::Place(QLineEdit *editor, int column)
{
    editor->setGeometry(m_grid.visualRect(m_grid.model()->index(m_row, column)));
}

void ReunionEditor::Copy(QLineEdit *editor, int column)
{
    QString text = PersonalListRow::Blanked(editor->text());
    if (column == kTitleColumn)
        text = AnsiCase::upper(text); // pasted text too

    // When the cleaned text differs, it is written back with the cursor kept in place, so typing
    // goes on at the same spot.
    if (text != editor->text()) {
        const int cursor = editor->cursorPosition();
        editor->setText(text);
        editor->setCursorPosition(cursor);
    }
    if (column == kKeyColumn)
        m_list.SetKey(m_row, text);
    else
        m_list.SetTitle(m_row, text);
    // The grid shows what the list kept after SetKey or SetTitle, not the editor's raw text.
    const PersonalListRow &cells = m_list.Rows()[m_row];
    m_grid.SetCellText(m_row, column, column == kKeyColumn ? cells.key : cells.title);
}
