#pragma once

#include "util/FileResult.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class Database;
class Progress;

// Writes the concordance anew from the songs' lyrics: first the songs that have a non-empty
// loose lyrics file, in title order (the lines before the file's copyright block), then the
// sections of the text stores KVL-1CPR, KVG-CPR and KVL-2CPR, in this order, for the songs not
// written yet (every line, "©" lines included). Each line is written with its blanks trimmed.
//
// Each song gets one section at most: a song is marked the moment its header is written, so
// that a text found again in a later store, which its readers would never show, is not copied
// a second time. A store section counts only where the readers look for it (a user song's
// "PRS…" text in KVL-2CPR, any other in KVL-1CPR or KVG-CPR), and only when its header names
// the lyrics file of a song. Empty loose lyrics files are deleted on the way.
//
// The new file replaces the old one atomically: a rebuild that cannot read its sources or
// write the file leaves the old concordance as it was and says which file failed.
class ConcordanceBuilder
{
public:
    ConcordanceBuilder(Database &db, Progress &progress);

    // Progress 0..100 through each phase (never above), 0 at the end.
    FileResult Run();
    // The rebuild the user asked for ("Yes" to ConcordanceFile::RebuildQuestion).
    static FileResult RebuildConcordance(Database &db, Progress &progress);

    // Seam for the tests of a failed write (full disk).
    std::function<bool(const QString &path, const QByteArray &bytes)> writeFile;

private:
    // Name of a song's lyrics file ("PRG12.TXT") -> the first song it belongs to.
    using SongsByName = QHash<QString, int>;

    FileResult LooseFiles(SongsByName &byName);
    FileResult Store(const char *store, const SongsByName &byName);
    void AppendHeader(int song);
    void AppendLine(QByteArrayView line);
    void ShowProgress(qint64 done);

    Database &m_db;
    Progress &m_progress;
    int m_songCount = 0;
    int m_shown = -1;
    std::vector<bool> m_written;
    QByteArray m_out;
};
