#pragma once

#include <QString>
#include <QStringView>

// The one rule by which every search decides whether a text holds what the user typed.
// For many texts and one extract, build an ExtractPattern once instead.
class SearchMatch
{
public:
    // Folds an upper-case text for searching (callers upper-case first).
    static QString FoldForSearch(QStringView text);
    static bool MatchesExtract(QStringView text, QStringView extract);
};
