// The concordance rebuild and the search by words of the lyrics, at 32,767 songs whose lyrics
// are shaped like real hymns (4 to 8 stanzas of 4 lines of 4 to 8 words, Zipf-like).

#include "BenchCase.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsPacking.h"
#include "search/ConcordanceBuilder.h"
#include "search/ConcordanceFile.h"
#include "search/ExtractPattern.h"
#include "search/TextSearch.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QFile>
#include <QHash>

#include <cmath>
#include <cstdio>

namespace {

// The words the searches look for, chosen from the concordance by how many songs hold them.
struct Words
{
    QString rare; // a word of at most 5 songs
    QString common; // a word of about 90 % of the songs
    QString two; // two words of about 30 % each
};

void Rebuild(Session &s)
{
    const FileResult result = ConcordanceBuilder::RebuildConcordance(s.database, Progress::None());
    if (!result.Ok())
        std::fprintf(stderr, "%s\n", result.Message().toUtf8().constData());
}

std::vector<TextSearchRow> Search(Session &s, const QString &extract)
{
    std::vector<TextSearchRow> rows = s.textSearch.Search(s.database, extract, Progress::None());
    TextSearch::SortByTitle(rows);
    return rows;
}

// How many sections hold each word (folded as the search folds).
QHash<QString, int> SongsPerWord(const QString &path)
{
    QHash<QString, int> songs;
    QHash<QString, int> lastSection;
    int section = 0;
    for (const QString &line : TextFile::ReadLines(path).value_or(QStringList())) {
        if (line.startsWith(QStringLiteral("$$"))) {
            ++section;
            continue;
        }
        for (const QString &word :
            ExtractPattern::Fold(line, true).split(u' ', Qt::SkipEmptyParts)) {
            int &last = lastSection[word];
            if (last != section) {
                last = section;
                ++songs[word];
            }
        }
    }
    return songs;
}

QString Nearest(const QHash<QString, int> &songs, double share, int total, const QString &not_)
{
    QString best;
    double distance = 2;
    for (auto it = songs.cbegin(); it != songs.cend(); ++it) {
        const double d = std::abs(double(it.value()) / total - share);
        if (it.key() != not_ && it.key().size() >= 3 && d < distance) {
            distance = d;
            best = it.key();
        }
    }
    std::printf("  %-20s in %5.1f %% of the songs\n", best.toUtf8().constData(),
        100.0 * songs.value(best) / total);
    return best;
}

const Words &Chosen(Session &s)
{
    static const Words words = [&s] {
        if (ConcordanceFile::StateOf(s.folders) != ConcordanceFile::State::Built)
            Rebuild(s);
        const QString path = ConcordanceFile::Path(s.folders);
        const int total = s.database.Counts().SongCount;
        std::printf("concordance: %lld bytes for %d songs\n", qlonglong(QFile(path).size()), total);
        const QHash<QString, int> songs = SongsPerWord(path);
        Words chosen;
        chosen.common = Nearest(songs, 0.9, total, {});
        const QString first = Nearest(songs, 0.3, total, {});
        chosen.two = first + u' ' + Nearest(songs, 0.3, total, first);
        // The rarest long words first: a rare word must also be rare inside other words.
        QList<QString> rare;
        for (auto it = songs.cbegin(); it != songs.cend(); ++it) {
            if (it.value() <= 5 && it.key().size() >= 6)
                rare.append(it.key());
        }
        std::sort(rare.begin(), rare.end());
        for (const QString &word : rare) {
            const size_t rows = s.textSearch.Search(s.database, word, Progress::None()).size();
            if (rows >= 1 && rows <= 5) {
                chosen.rare = word;
                std::printf("  %-20s in %zu songs\n", word.toUtf8().constData(), rows);
                break;
            }
        }
        std::fflush(stdout);
        return chosen;
    }();
    return words;
}

void Pack(Session &s)
{
    const PackingResult result = LyricsPacking::Textes_En_1_Fichier(s.database);
    if (!result.ok)
        std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
}

void EveryTextLoose(Session &s)
{
    for (int n = 1; n <= s.database.Counts().SongCount; ++n) {
        QString path = LyricsFiles::LyricsFilePath(s.database.folders(), *s.database.ReadSong(n));
        LyricsFiles::EnsureLyricsFile(s.database.folders(), path);
    }
}

int RebuildAll(Session &s)
{
    Rebuild(s);
    return s.database.Counts().SongCount;
}

void Opened(Session &s)
{
    Chosen(s);
    s.textSearch.Forget();
}

int Rows(Session &s, const QString &extract)
{
    return int(Search(s, extract).size());
}

const BenchCase kRebuildLoose(QStringLiteral("RebuildConcordance, every text a loose file"), 650,
    EveryTextLoose, RebuildAll, 5);
const BenchCase kRebuildStores(
    QStringLiteral("RebuildConcordance, texts in stores"), 651, Pack, RebuildAll, 5);
const BenchCase kFirst(QStringLiteral("first text search after opening (rare word)"), 652, Opened,
    [](Session &s) { return Rows(s, Chosen(s).rare); });
const BenchCase kRare(QStringLiteral("text search, rare word (<= 5 songs)"), 653, Chosen,
    [](Session &s) { return Rows(s, Chosen(s).rare); });
const BenchCase kAbsent(QStringLiteral("text search, absent word"), 654, Chosen,
    [](Session &s) { return Rows(s, QStringLiteral("ZYXWQ")); });
const BenchCase kCommon(QStringLiteral("text search, word in ~90 % of songs (400 rows)"), 655,
    Chosen, [](Session &s) { return Rows(s, Chosen(s).common); });
const BenchCase kTwo(QStringLiteral("text search, two words each in ~30 % of songs"), 656, Chosen,
    [](Session &s) { return Rows(s, Chosen(s).two); });

} // namespace
