#include "songs/SongTexts.h"

#include "indexes/GapSort.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "records/SongbookLinks.h"
#include "util/NumberText.h"

namespace {

// A song's references name at most six songbooks.
constexpr size_t kMaxReferences = 6;

} // namespace

QString SongTexts::TitleRowText(Database &db, int song)
{
    if (song < 1 || song > db.Counts().SongCount)
        return {};
    return RecordBytes::RightTrimmed(db.ReadTitleLine(song)) + u'\t' + NumberText::Hashes(song);
}

QString SongTexts::TitleRowText(const RecordArray<DataFile::Tit> &titles, int song)
{
    if (song < 1)
        return {};
    const QString line = song <= titles.Count() ? titles.At(song).Text : QString();
    return RecordBytes::RightTrimmed(line) + u'\t' + NumberText::Hashes(song);
}

QString SongTexts::SongbookReferencesText(Database &db, int song)
{
    if (song == 0)
        return {};
    std::vector<QString> entries;
    SongbookLinks(db).ForEach([&](const ChantRecueilLink &link) {
        if (link.Song != song)
            return true;
        const auto songbook = db.ReadSongbook(link.Songbook);
        if (!songbook || !songbook->IsInUse())
            return true;
        QString entry = songbook->NomRecueil;
        if (link.NumberInSongbook != 0)
            entry += QStringLiteral(" N°") + NumberText::Hashes(link.NumberInSongbook);
        entries.push_back(entry);
        return entries.size() < kMaxReferences;
    });
    std::vector<int> index(entries.size(), 0);
    GapSort(entries, index);
    QStringList parts(entries.begin(), entries.end());
    return parts.join(QStringLiteral(" / "));
}
