#include "lyrics/LyricsReader.h"

#include "lyrics/LyricsFiles.h"
#include "records/Administrators.h"
#include "records/ChantRecord.h"
#include "records/Database.h"
#include "settings/Folders.h"
#include "util/NumberText.h"
#include "util/TextFile.h"

namespace {

constexpr int kBlockLines = 3;

} // namespace

SongLyrics LyricsReader::ReadSongLyrics(Database &db, const ChantRecord &song)
{
    SongLyrics lyrics;
    lyrics.copyright = CopyrightLines(db, song);
    QString path = LyricsFiles::LyricsFilePath(db.folders(), song);
    QByteArray unwritten;
    const QString local = LyricsFiles::EnsureLyricsFile(db.folders(), path, &unwritten);
    if (!unwritten.isEmpty()) {
        // The text folder refused the restored file: the store's text is shown all the same.
        lyrics.fileFound = true;
        SplitCopyrightBlock(TextFile::SplitLines(unwritten), lyrics);
    } else if (!local.isEmpty()) {
        // A file that cannot be read leaves fileFound false and the lyrics empty, just as a
        // missing one does.
        if (const auto fileLines = TextFile::ReadLines(local)) {
            lyrics.fileFound = true;
            SplitCopyrightBlock(*fileLines, lyrics);
        }
    }
    // Runs on every branch, so an empty lyrics file does not stay behind whether or not it was
    // read.
    LyricsFiles::DeleteIfEmpty(db.folders(), path);
    return lyrics;
}

SongCopyright LyricsReader::CopyrightLines(Database &db, const ChantRecord &song)
{
    SongCopyright lines;
    if (song.IsUserSong())
        return lines;
    const AdministratorText holder = Administrators::AdministratorLines(db, song.CopyrightAdmin);
    lines.L1 = QStringLiteral("© ") + NumberText::Hashes(song.CopyrightYear) + u' ' + holder.name;
    lines.L2 = holder.address;
    // A translation administrator of 0 means none, which leaves L3 empty.
    if (song.TranslationAdmin != 0) {
        const AdministratorText translation
            = Administrators::AdministratorLines(db, song.TranslationAdmin);
        lines.L3 = QStringLiteral("© Traduction ") + NumberText::Hashes(song.TranslationYear) + u' '
            + translation.name + u' ' + translation.address;
    }
    return lines;
}

void LyricsReader::SplitCopyrightBlock(const QStringList &fileLines, SongLyrics &lyrics)
{
    qsizetype i = 0;
    for (; i < fileLines.size() && !fileLines[i].startsWith(u'©'); ++i)
        lyrics.lines.append(fileLines[i]);
    // mid copes with a short tail: with no "©" line, i equals the size and the block is empty. For
    // example, lines "a", "© 1990 X", "addr" give the lyrics "a" and a two-line block, so L1 and
    // L2 are replaced and L3 keeps its composed text.
    lyrics.fileCopyright = fileLines.mid(i, kBlockLines);
    QString *targets[kBlockLines]
        = { &lyrics.copyright.L1, &lyrics.copyright.L2, &lyrics.copyright.L3 };
    for (qsizetype k = 0; k < lyrics.fileCopyright.size(); ++k)
        *targets[k] = lyrics.fileCopyright[k];
}
