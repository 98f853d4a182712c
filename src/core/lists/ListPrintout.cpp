/*
 * Builds the printed personal list as styled paragraphs. These are the bold title, the italic
 * subtitle followed by a line break, and then two paragraphs for each row.
 */
#include "lists/ListPrintout.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "songs/SongTexts.h"

namespace {

constexpr double kTitlePoints = 20;
constexpr double kSubtitlePoints = 18;
constexpr double kRowPoints = 12;
constexpr double kSongbooksPoints = 10;

TextParagraph Paragraph(const QString &text, double points, bool bold, bool italic)
{
    return TextParagraph { text, points, bold, italic };
}

} // namespace

QString ListPrintout::Caption(const QString &title)
{
    return QStringLiteral("Liste « ") + title + QStringLiteral(" »");
}

TextParagraphs ListPrintout::Paragraphs(
    Database &db, const QString &title, const QString &subtitle, const PersonalListRows &rows)
{
    TextParagraphs paragraphs;
    // The reserve matches the pushes: two heading paragraphs plus a key-and-title paragraph and a
    // songbooks paragraph for each row.
    paragraphs.reserve(2 + 2 * size_t(rows.size()));
    paragraphs.push_back(Paragraph(title, kTitlePoints, true, false));
    paragraphs.push_back(Paragraph(subtitle + u'\n', kSubtitlePoints, false, true));
    const int songCount = db.Counts().SongCount;
    for (const PersonalListRow &row : rows) {
        paragraphs.push_back(
            Paragraph(RecordBytes::RightTrimmed(row.key) + QStringLiteral(" *** ") + row.title,
                kRowPoints, true, false));
        // A free row or an invalid number gives 0, and then an empty songbooks paragraph is still
        // pushed. Each row therefore keeps its two paragraphs and the blank line that follows it.
        const int song = row.Song(songCount);
        const QString songbooks
            = song > 0 ? SongTexts::SongbookReferencesText(db, song) : QString();
        paragraphs.push_back(Paragraph(songbooks + u'\n', kSongbooksPoints, false, false));
    }
    return paragraphs;
}
