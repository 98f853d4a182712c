/*
 * Counts the songs and text sections supplied by the publisher by scanning the raw files, and
 * builds the count lines of the status window. The two counters are independent of each other.
 * Each takes an optional step callback that receives the running count after every record or line,
 * so a caller can move a gauge while the scan goes on.
 */
#include "maintenance/StatusCounts.h"

#include "records/Database.h"
#include "records/RecordArray.h"
#include "settings/Folders.h"
#include "util/NumberText.h"

#include <QFile>

int StatusCounts::CountPublisherSongs(Database &db, const Step &afterEachSong)
{
    const RecordArray<DataFile::Cht> songs(db);
    int publisher = 0;
    // Records are numbered from 1. The step receives the number of publisher songs found so far,
    // not the index i.
    for (qint64 i = 1; i <= songs.Count(); ++i) {
        if (ChantRecord::FieldBytes(songs.Bytes(i), ChantRecord::Layout::SeriesLetter).at(0) != 'S')
            ++publisher;
        if (afterEachSong)
            afterEachSong(publisher);
    }
    return publisher;
}

int StatusCounts::CountPublisherTexts(Database &db, const Step &afterEachLine)
{
    QFile store(db.folders().DataFile(QStringLiteral("KVG-CPR")));
    // A missing or unreadable store counts as 0 sections.
    if (!store.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = store.readAll();
    int sections = 0;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    // Example: the bytes $$A CR LF x LF $$B give the lines "$$A", "x" and "$$B", so 2 sections and
    // 3 steps; a CR LF pair ends only one line.
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end - start >= 2 && bytes[start] == '$' && bytes[start + 1] == '$')
            ++sections;
        if (afterEachLine)
            afterEachLine(sections);
        // CR LF, LF or CR ends a line.
        if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return sections;
}

int StatusCounts::Gauge(int part, int whole)
{
    // A zero or negative whole gives 0 instead of dividing by it, and a conversion that yields no
    // value also ends as 0.
    if (whole <= 0)
        return 0;
    return NumberText::ToInt32(double(part) / whole * 100).value_or(0);
}

QString StatusCounts::SongsText(int songs)
{
    return NumberText::SignBlank(songs) + QStringLiteral(" chants dont");
}

QString StatusCounts::PublisherSongsText(int songs, const QString &supplier)
{
    return NumberText::SignBlank(songs) + QStringLiteral(" ont été fournis par ") + supplier + u'.';
}

QString StatusCounts::PublisherTextsText(int texts, const QString &supplier)
{
    return NumberText::SignBlank(texts) + QStringLiteral(" chants ont un texte saisi par ")
        + supplier;
}

QString StatusCounts::OtherCountsText(int lists, int songbooks, int themes)
{
    return NumberText::SignBlank(lists) + QStringLiteral(" listes personnalisées\r\n")
        + NumberText::SignBlank(songbooks) + QStringLiteral(" recueils\r\n")
        + NumberText::SignBlank(themes) + QStringLiteral(" thèmes\r\n");
}
