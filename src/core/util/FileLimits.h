#pragma once

#include <QString>

#include <functional>

// What a file from outside (a database copied from another computer, an archive, an update
// medium) may make the program do. Its numbers are checked where they are used; a file holding
// more records than a count of the format can number is read up to that count, and the rest is
// reported through the warning sink rather than wrapping the count; text files whose reader needs
// their first lines only are read that far and no further (TextFile::ReadFirstLines). Store
// sections and archive entries choose no folder: TextStore::IsSafeFileName, Restore's entry
// check and Folders::IsPlainCode.
class FileLimits
{
public:
    // Songs, administrators, songbooks, themes and saved lists are counted on 16 signed bits.
    static constexpr qint64 kMaxRecords = 32767;
    // The songbook abbreviations have 200 slots: songbooks after the 200th cannot be cited.
    static constexpr qint64 kMaxSongbooks = 200;
    // A line of a settings or per-song configuration file never needs more than this: a longer
    // one (a binary file, a file of NUL bytes) is cut there.
    static constexpr qsizetype kMaxShortLine = 64 * 1024;

    // Receives each warning, in French, one line; none by default. The command line prints them
    // on its error stream; a window may show them or let them go.
    using WarningSink = std::function<void(const QString &)>;
    // Installs sink and gives back the one it replaces.
    static WarningSink SetWarningSink(WarningSink sink);
    static void Warn(const QString &message);

    // How many of a file's records may be used: at most limit, with a warning naming the file
    // when it holds more.
    static qint64 CountWithin(qint64 records, qint64 limit, const QString &path);
    // "Le fichier X contient N enregistrements : seuls les L premiers sont lus."
    static QString TooManyRecordsMessage(const QString &fileName, qint64 records, qint64 limit);
    // "Le fichier X contient N recueils : seuls les 200 premiers ont une abréviation."
    static QString SongbooksBeyondTableMessage(const QString &fileName, qint64 songbooks);
};
