/*
 * Both helpers go through ExtractPattern: FoldForSearch folds without upper-casing, and
 * MatchesExtract compiles its extract anew on every call.
 */
#include "search/SearchMatch.h"

#include "search/ExtractPattern.h"

QString SearchMatch::FoldForSearch(QStringView text)
{
    return ExtractPattern::Fold(text, false);
}

bool SearchMatch::MatchesExtract(QStringView text, QStringView extract)
{
    return ExtractPattern(extract).Matches(text);
}
