#include "BenchSong.h"

#include "lyrics/LyricsFiles.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QStringList>

void BenchSong::WriteStanzas(
    Session &s, int song, int stanzas, const QString &lineText, const QString &copyrightLine)
{
    const ChantRecord record = *s.database.ReadSong(song);
    const QString path
        = LyricsFiles::LocalFile(s.folders, LyricsFiles::LyricsFilePath(s.folders, record));
    QStringList lines;
    for (int stanza = 1; stanza <= stanzas; ++stanza) {
        if (stanza > 1)
            lines.append(QString());
        for (int line = 1; line <= 4; ++line)
            lines.append(lineText.arg(stanza).arg(line));
    }
    lines.append(copyrightLine);
    TextFile::WriteLines(path, lines);
}
