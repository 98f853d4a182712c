#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

class Database;
class ListSettings;

// One row of the grid of saved lists: the title right-trimmed and the list's number.
struct SavedListRow
{
    QString title;
    int number = 0;

    bool operator==(const SavedListRow &) const = default;
};

// What a save, load or delete came to: the list's number, or the message that says why nothing
// (or, for a failed index record, only the list file) was written.
struct SavedListResult
{
    int number = 0;
    QString message;

    bool Ok() const { return message.isEmpty(); }
};

// The personal lists saved under a number: the titles in KVL-LST (40-character records, a title
// starting with two backslashes marking a free slot) and each list in its file LLS<n> (title,
// subtitle, then the personal list's lines). Files are named by the number only, whatever the
// title says.
class SavedLists
{
public:
    static constexpr int kTitleWidth = 40;

    // The record of a free slot.
    static QByteArray FreeSlot();
    // A record whose first two characters are two backslashes is a free slot.
    static bool IsFreeSlot(QByteArrayView record);
    static QString RefusedTitleMessage();
    static QString MissingListMessage(const QString &number);

    // Text as the dialog's boxes take it when typed: a tab or line end becomes a blank (it would
    // split a line of the list file), 40 characters at most, the title upper-cased.
    static QString TypedTitle(const QString &text);
    static QString TypedSubtitle(const QString &text);

    // The saved lists in record order, free slots left out.
    static std::vector<SavedListRow> Rows(Database &db);
    // Whether n names a saved list (a record that is not a free slot).
    static bool Exists(Database &db, int n);
    static QString ListFilePath(Database &db, int n);

    // Saves the personal list file's lines with the title and subtitle under the list's number
    // (newList: under a new one), the first free slot or a new record when it has none, or when
    // the number names no record. The list file is written before its title record, each whole
    // or not at all; the list settings take the number and titles only once both are written.
    static SavedListResult Save(Database &db, ListSettings &list, const QString &title,
        const QString &subtitle, const QString &personalListPath, bool newList);
    // Makes list n the personal list: its lines replace the personal list file, its title and
    // subtitle and number go to the list settings. A missing list file is created empty.
    static SavedListResult Load(
        Database &db, ListSettings &list, int n, const QString &personalListPath);
    // Marks record n a free slot (the file keeps its length) and deletes its list file, whose
    // errors are ignored. The list settings keep their number.
    static SavedListResult Delete(Database &db, int n);

private:
    static int SlotFor(Database &db, int current);
};
