#include "search/CopyrightSearch.h"

#include "records/Administrators.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "search/ExtractPattern.h"
#include "search/ProgressSteps.h"
#include "util/NumberText.h"

std::vector<AdministratorRow> CopyrightSearch::FindAdministrators(
    Database &db, QStringView extract, Progress &progress)
{
    const ExtractPattern pattern(extract);
    // The code file may be stale or short: a missing code shows as an empty cell.
    const RecordArray<DataFile::Cadm> codes(db);
    const int count = db.Counts().AdministratorCount;
    ProgressSteps steps(progress, count);
    std::vector<AdministratorRow> rows;
    for (int i = 1; i <= count; ++i) {
        steps.At(i);
        const QString name = Administrators::AdministratorLines(db, i).name;
        if (!pattern.Matches(name))
            continue;
        // The limit is tested only after a match, so reading stops at the 251st matching name,
        // with 250 rows kept.
        if (int(rows.size()) == kMaxAdministrators)
            break;
        // The code is read under the same number as the name; a number past the end of the code
        // file gives an empty code cell.
        const QString code
            = i <= codes.Count() ? RecordBytes::RightTrimmed(codes.At(i).Text) : QString();
        rows.push_back({ code, name });
    }
    return rows;
}

QStringList CopyrightSearch::SongsUnder(
    Database &db, int administrator, Holder holder, Progress &progress)
{
    // Out-of-range numbers return before any record is read, so songs whose field holds 0 are
    // never listed under anyone.
    if (administrator < 1 || administrator > db.Counts().AdministratorCount)
        return {};
    const ChantRecord::Span field = holder == Holder::Author
        ? ChantRecord::Layout::CopyrightAdmin
        : ChantRecord::Layout::TranslationAdmin;
    const RecordArray<DataFile::Cht> songs(db);
    const RecordArray<DataFile::Tit> lines(db);
    ProgressSteps steps(progress, int(songs.Count()));
    QStringList rows;
    for (int n = 1; n <= songs.Count() && rows.size() < kMaxSongs; ++n) {
        steps.At(n);
        if (ChantRecord::FieldNumber(songs.Bytes(n), field) != administrator)
            continue;
        const QString line = n <= lines.Count() ? lines.At(n).Text : QString();
        // Each row is the right-trimmed title line, a tab, then the number as NumberText::Hashes
        // writes it; a song past the end of the title file gets an empty title.
        rows.append(RecordBytes::RightTrimmed(line) + u'\t' + NumberText::Hashes(n));
    }
    return rows;
}
