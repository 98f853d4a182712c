#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

// What the user typed into a search box, folded and turned into a wildcard pattern once, then
// tried against many texts. Words must occur in the same order, as parts of words or whole
// words; "?" stands for one character, "#" for one digit, "[list]" and "[!list]" for one
// character of (not of) a list that may hold ranges. A "[" without a closing "]" is taken as a
// plain character, so no extract ever makes a search fail.
class ExtractPattern
{
public:
    explicit ExtractPattern(QStringView extract);

    // text as stored (trailing blanks and all).
    bool Matches(QStringView text) const;
    // text already upper-cased and folded (FoldedUpper), as the search caches keep it.
    bool MatchesFolded(std::u16string_view folded) const;
    // The longest run of plain characters every matching text holds as it is, so that a scan
    // can look for it first; empty when the extract has none (it matches nearly anything).
    std::u16string RequiredRun() const;
    // The runs of plain characters the pattern holds, folded: a text it matches holds each of
    // them, whole and without blanks, so an index of the words of many texts can pick the few
    // worth trying. Empty when the pattern is made of wildcards only.
    QStringList LiteralRuns() const;

    // The search folding: blanks trimmed, commas removed, hyphens made blanks, É È Ê -> E,
    // Â À -> A, Œ -> OE, Ô -> O, blanks trimmed again; after upper case (code page rules) when
    // asked.
    static QString Fold(QStringView text, bool upperFirst);
    static std::u16string FoldedUpper(QStringView text);

private:
    struct Token
    {
        enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
        char16_t c = 0;
        bool negated = false;
        std::u16string items; // pairs of (low, high) for Set
    };

    static void FoldInto(QStringView text, std::u16string &out, bool upperFirst);
    bool MatchFrom(std::u16string_view text) const;
    static Token Of(Token::Kind kind);
    static bool TokenMatches(const Token &token, char16_t c);
    void Compile(const QString &pattern);

    std::vector<Token> m_tokens;
};
