// The concordance and the search by words of the lyrics.

#include "CliCommand.h"
#include "search/ConcordanceBuilder.h"
#include "search/ConcordanceFile.h"
#include "search/TextSearch.h"
#include "session/Session.h"
#include "util/AnsiCase.h"

namespace {

// The extract box holds 60 characters, typed in upper case.
constexpr int kExtractLength = 60;

int Concordance(CliContext &c)
{
    // Rebuilds the concordance from the database with no progress display; a failed result becomes
    // its message and exit code 1.
    const FileResult result
        = ConcordanceBuilder::RebuildConcordance(c.session.database, Progress::None());
    if (result.Ok())
        return 0;
    c.Err(ConcordanceFile::RebuildFailedMessage(result));
    return 1;
}

int SearchText(CliContext &c)
{
    // The words are joined by single blanks, upper-cased and cut to 60 characters, as the box
    // holds them; the rows are sorted by title before printing.
    const QString extract = AnsiCase::upper(c.args.join(u' ')).left(kExtractLength);
    std::vector<TextSearchRow> rows
        = c.session.textSearch.Search(c.session.database, extract, Progress::None());
    TextSearch::SortByTitle(rows);
    for (const TextSearchRow &row : rows)
        c.Out(row.GridText());
    return 0;
}

const CliCommand kConcordance("concordance", "concordance", Concordance);
const CliCommand kSearchText("search-text", "search-text EXTRACT", SearchText);

} // namespace
