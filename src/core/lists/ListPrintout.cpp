#include "lists/ListPrintout.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"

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
    Database &db, const QString &title, const QString &subtitle, const QList<QStringList> &rows)
{
    TextParagraphs paragraphs;
    paragraphs.reserve(2 + 2 * size_t(rows.size()));
    paragraphs.push_back(Paragraph(title, kTitlePoints, true, false));
    paragraphs.push_back(Paragraph(subtitle + u'\n', kSubtitlePoints, false, true));
    for (const QStringList &cells : rows) {
        const QString key = RecordBytes::RightTrimmed(cells.value(0));
        paragraphs.push_back(
            Paragraph(key + QStringLiteral(" *** ") + cells.value(1), kRowPoints, true, false));
        const int song = SongOf(db, cells.value(2));
        const QString songbooks
            = song > 0 ? SongTexts::SongbookReferencesText(db, song) : QString();
        paragraphs.push_back(Paragraph(songbooks + u'\n', kSongbooksPoints, false, false));
    }
    return paragraphs;
}

int ListPrintout::SongOf(Database &db, const QString &numberCell)
{
    if (!NumberText::IsNumeric(numberCell))
        return 0;
    const std::optional<qint32> value = NumberText::ToInt32(NumberText::LeadingValue(numberCell));
    return value && *value >= 1 && *value <= db.Counts().SongCount ? *value : 0;
}
