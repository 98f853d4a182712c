#include "collections/ThemePrintout.h"

#include "records/Database.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"

namespace {

constexpr double kTitlePoints = 20;
constexpr double kSongPoints = 12;
constexpr double kSongbooksPoints = 10;

} // namespace

QString ThemePrintout::Caption(const QString &theme)
{
    return QStringLiteral("Chants du thème « ") + theme + QStringLiteral(" »");
}

TextParagraphs ThemePrintout::Paragraphs(
    Database &db, const QString &theme, const std::vector<ThemeSongRow> &rows)
{
    TextParagraphs paragraphs;
    paragraphs.reserve(1 + 2 * rows.size());
    paragraphs.push_back({ theme + u'\n', kTitlePoints, true, false });
    for (const ThemeSongRow &row : rows) {
        paragraphs.push_back({ row.titleLine + QStringLiteral(" *** ")
                + NumberText::Hashes(row.song) + QStringLiteral(" ··· ") + row.key,
            kSongPoints, true, false });
        paragraphs.push_back({ SongTexts::SongbookReferencesText(db, row.song) + u'\n',
            kSongbooksPoints, false, false });
    }
    return paragraphs;
}

QString ThemePrintout::NothingChosenMessage()
{
    return QStringLiteral("Vous n'avez sélectionné aucun chant !");
}
