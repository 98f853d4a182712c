/*
 * Adds songs to the personal list through dialogs supplied by the caller. SearchAndAdd scans every
 * title line of the title index and asks about each line that matches the extract. It stops when
 * the list fills, when the user cancels or when the user declines to go on. OfferFoundSongs walks
 * the slots of a previous search and offers each valid song until the list is full or the user
 * cancels.
 */
#include "lists/PersonalListSearch.h"

#include "lists/PersonalList.h"
#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "search/FoundSongs.h"
#include "songs/SongTexts.h"
#include "util/Progress.h"

QString PersonalListSearch::AddQuestion(const QString &titleLine)
{
    return QStringLiteral("Ajouter le chant : ") + titleLine;
}

QString PersonalListSearch::ContinueQuestion()
{
    return QStringLiteral("Continuer la recherche ?");
}

PersonalListSearch::End PersonalListSearch::SearchAndAdd(Database &db, PersonalList &list,
    const QString &extract, Progress &progress, const Questions &questions)
{
    const ExtractPattern pattern(extract);
    const RecordArray<DataFile::Tit> lines(db);
    // Title lines share the song records' numbering, so a line's record number is the song number
    // given to AddSong.
    const int count = int(lines.Count());
    int shown = -1;
    for (int song = 1; song <= count; ++song) {
        // Progress is shown only when the percentage changes. For example, with 400 songs, songs 1
        // to 3 give 0 and song 4 gives 1. With no songs the loop does not run, so there is no
        // division by zero.
        const int percent = int(qint64(song) * 100 / count);
        if (percent != shown)
            progress.Show(shown = percent);
        const QString line = lines.At(song).Text;
        if (!pattern.Matches(line))
            continue;
        // Yes adds the song and then asks whether to go on, No moves to the next match, and Cancel
        // ends the search.
        switch (questions.add(AddQuestion(line))) {
        case Answer::Yes:
            // The song is not added when the list is full, and the search ends reporting Full.
            if (!list.AddSong(db, song))
                return End::Full;
            if (!questions.goOn())
                return End::Stopped;
            break;
        case Answer::No:
            break;
        case Answer::Cancel:
            return End::Stopped;
        }
    }
    return End::Finished;
}

QString PersonalListSearch::OfferQuestion(Database &db, int song)
{
    return QStringLiteral("Ajouter\r\n") + SongTexts::TitleRowText(db, song);
}

QString PersonalListSearch::OfferCaption()
{
    return QStringLiteral("Ajouter les chants trouvés");
}

void PersonalListSearch::OfferFoundSongs(Database &db, PersonalList &list, const FoundSongs &found,
    const std::function<Answer(const QString &question)> &ask)
{
    // The loop stops as soon as the list is full, without asking about the remaining slots and
    // without saying so.
    for (int slot = 0; slot < FoundSongs::kSlots && !list.IsFull(); ++slot) {
        const int song = found.At(slot);
        // Empty slots and numbers outside 1..SongCount are skipped without a question.
        if (song <= 0 || song > db.Counts().SongCount)
            continue;
        switch (ask(OfferQuestion(db, song))) {
        case Answer::Yes:
            // The result is not checked because the loop only runs while the list has room.
            list.AddSong(db, song);
            break;
        case Answer::No:
            break;
        case Answer::Cancel:
            return;
        }
    }
}
