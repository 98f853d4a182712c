#include "songs/CopyrightBoxes.h"

#include "lyrics/LyricsReader.h"
#include "records/ChantRecord.h"

namespace {

constexpr int kSignPrefixLength = 2; // "© "

CopyrightBoxes FromLines(const SongCopyright &lines, bool holderFromFile)
{
    // A line from the file loses its sign and the blanks after it; a composed line loses exactly
    // the "© " the composition put before the year (a year of 0 leaves a blank behind).
    const QString holder
        = holderFromFile ? CopyrightBoxes::HolderOfLine(lines.L1) : lines.L1.mid(kSignPrefixLength);
    return { holder, lines.L2, lines.L3.mid(CopyrightBoxes::kTranslationPrefixLength) };
}

} // namespace

CopyrightBoxes CopyrightBoxes::FromLyrics(const SongLyrics &lyrics)
{
    return FromLines(lyrics.copyright, !lyrics.fileCopyright.isEmpty());
}

CopyrightBoxes CopyrightBoxes::Composed(Database &db, const ChantRecord &song)
{
    // The composition leaves a user song without lines; the comparison on saving wants what the
    // administrators give even for one, so the song is composed as a publisher song.
    ChantRecord asPublisher = song;
    asPublisher.SeriesLetter = QStringLiteral("G");
    return FromLines(LyricsReader::CopyrightLines(db, asPublisher), false);
}

QStringList CopyrightBoxes::BlockLines() const
{
    return { QStringLiteral("© ") + holder, address,
        translation.isEmpty() ? QString() : QStringLiteral("© Traduction ") + translation };
}

QString CopyrightBoxes::HolderOfLine(QStringView line)
{
    qsizetype i = line.startsWith(u'©') ? 1 : 0;
    while (i < line.size() && line[i] == u' ')
        ++i;
    return line.mid(i).toString();
}
