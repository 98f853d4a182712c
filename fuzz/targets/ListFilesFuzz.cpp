/*
 * Writes six data files from the input, opens a session, then loads, reads, appends to and saves
 * the personal list, and lists, loads, saves and deletes saved lists before the session leaves its
 * folder. The seed is the demo's songs file followed by hand-written files for the other five.
 */
#include "ListFilesFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "lists/PersonalListFile.h"
#include "lists/SavedLists.h"
#include "session/Session.h"

namespace {

// This order decides which part becomes which file, and Seeds writes its parts in the same order.
const QStringList kFiles { QStringLiteral("KVL-CHT"), QStringLiteral("KVL-REUN"),
    QStringLiteral("KVL-LST"), QStringLiteral("LLS1"), QStringLiteral("LLS2"),
    QStringLiteral("KVL-PLP") };

void UsePersonalList(Session &session)
{
    const QString path = PersonalListFile::PathIn(session.folders);
    PersonalListRows rows;
    PersonalListFile::Load(path, rows);
    PersonalListFile::LoadSongs(path, session.database.Counts().SongCount);
    // Each row is resolved against the song count, including rows naming a high number such as 999
    // in the seed.
    for (const PersonalListRow &row : rows)
        row.Song(session.database.Counts().SongCount);
    // Appends at most the first three rows; a shorter list appends all it has.
    PersonalListFile::Append(path, rows.mid(0, 3));
    PersonalListFile::Save(path, rows);
}

void UseSavedLists(Session &session)
{
    Database &db = session.database;
    const QString personal = PersonalListFile::PathIn(session.folders);
    const std::vector<SavedListRow> rows = SavedLists::Rows(db);
    // Loads at most the first three saved lists.
    for (size_t i = 0; i < rows.size() && i < 3; ++i)
        SavedLists::Load(db, session.listSettings, rows[i].number, personal);
    // Numbers on both sides of the range, and the largest 16-bit value.
    for (int n : { -1, 0, 1, 2, 32767 })
        SavedLists::Exists(db, n);
    SavedLists::Save(db, session.listSettings, session.listSettings.ListTitle,
        session.listSettings.ListSubtitle, personal, false);
    // The first save keeps the current titles with the flag false; this one uses a new title, no
    // subtitle and the flag true.
    SavedLists::Save(db, session.listSettings, QStringLiteral("NOUVELLE"), {}, personal, true);
    // List 1 is deleted whether or not it exists.
    SavedLists::Delete(db, 1);
}

} // namespace

int ListFilesFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input, kFiles);
    const auto session = drive.Open();
    UsePersonalList(*session);
    UseSavedLists(*session);
    session->LeaveFolder();
    return 0;
}

QList<QByteArray> ListFilesFuzz::Seeds(const QString &demoDrive)
{
    const QByteArray songs = FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVL-CHT") });
    // Tab-separated rows ending in CR LF, one of them with an empty first field and one with a
    // high song number.
    const QByteArray list = "C\tIL EST NE LE DIVIN ENFANT\t1\r\n"
                            "\tPRIERE\t\r\n"
                            "D\tSONG HORS BASE\t999\r\n";
    const QByteArray titles = "CULTE DU MATIN                          "
                              "\\\\                                      ";
    const QByteArray saved = "CULTE DU MATIN\r\nSous-titre\r\n" + list;
    const QByteArray settings = "12345\r\nCULTE\r\nSous-titre\r\n1\r\n";
    // Parts in kFiles order: songs, personal list, titles, the same saved list as LLS1 and LLS2,
    // list settings.
    return { songs + FuzzInput::Part(list) + FuzzInput::Part(titles) + FuzzInput::Part(saved)
        + FuzzInput::Part(saved) + FuzzInput::Part(settings) };
}
