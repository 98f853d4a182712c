/*
 * Turns a search extract into a list of tokens and matches folded texts against it. The
 * constructor folds the extract in upper case, wraps it in "*" and turns every inner blank into
 * "*". Compile then splits that string into literals, one-character wildcards, digit tests, sets
 * and runs. MatchFrom walks the tokens along a text folded the same way. LiteralRuns and
 * RequiredRun read only the literal tokens, so that indexes and scans can narrow down the texts
 * before any full match.
 */
#include "search/ExtractPattern.h"

#include "util/AnsiCase.h"

namespace {

// Appends the folded upper-case form of one character.
void AppendFolded(char16_t u, std::u16string &out)
{
    // Only these characters change: a comma is dropped, and a hyphen becomes a blank, which inside
    // an extract later becomes "*"; every other character passes through as it is.
    switch (u) {
    case u',':
        return;
    case u'-':
        out.push_back(u' ');
        return;
    case u'É':
    case u'È':
    case u'Ê':
        out.push_back(u'E');
        return;
    case u'Â':
    case u'À':
        out.push_back(u'A');
        return;
    case u'Œ':
        out.push_back(u'O');
        out.push_back(u'E');
        return;
    case u'Ô':
        out.push_back(u'O');
        return;
    default:
        out.push_back(u);
    }
}

} // namespace

// Blanks are trimmed before folding and again after it, because folding can leave new blanks at
// the edges: "-ABC-" becomes " ABC " and then "ABC". A text made only of blanks, commas and
// hyphens gives an empty string.
void ExtractPattern::FoldInto(QStringView text, std::u16string &out, bool upperFirst)
{
    out.clear();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    for (qsizetype i = begin; i < end; ++i)
        AppendFolded(upperFirst ? AnsiCase::upper(text[i]).unicode() : text[i].unicode(), out);
    const size_t first = out.find_first_not_of(u' ');
    if (first == std::u16string::npos) {
        out.clear();
        return;
    }
    out.erase(out.find_last_not_of(u' ') + 1);
    out.erase(0, first);
}

QString ExtractPattern::Fold(QStringView text, bool upperFirst)
{
    std::u16string out;
    FoldInto(text, out, upperFirst);
    return QString::fromStdU16String(out);
}

std::u16string ExtractPattern::FoldedUpper(QStringView text)
{
    std::u16string out;
    FoldInto(text, out, true);
    return out;
}

ExtractPattern::ExtractPattern(QStringView extract)
{
    // Example: "le  roi" folds to "LE  ROI" and becomes "*LE**ROI*"; Compile merges the stars, so
    // any text holding LE and later ROI matches. An empty extract gives "**", a single run token
    // that matches every text.
    QString pattern = QStringLiteral("*") + Fold(extract, true) + u'*';
    pattern.replace(u' ', u'*');
    Compile(pattern);
}

ExtractPattern::Token ExtractPattern::Of(Token::Kind kind)
{
    Token token;
    token.kind = kind;
    return token;
}

void ExtractPattern::Compile(const QString &pattern)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        if (c == u'*') {
            // Adjacent stars collapse into one AnyRun token, so MatchFrom never backtracks over
            // two stars in a row.
            if (m_tokens.empty() || m_tokens.back().kind != Token::AnyRun)
                m_tokens.push_back(Of(Token::AnyRun));
        } else if (c == u'?') {
            m_tokens.push_back(Of(Token::AnyOne));
        } else if (c == u'#') {
            m_tokens.push_back(Of(Token::Digit));
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            Token set = Of(Token::Set);
            qsizetype j = i + 1;
            if (j < close && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                const char16_t low = pattern[j].unicode();
                char16_t high = low;
                // "a-z" becomes a range, and a reversed range such as "z-a" is swapped by min and
                // max. A "-" placed first, last or just before "]" stays a plain member: in
                // "[a-]", j+2 is not below close, so "a" and "-" are stored separately.
                if (j + 2 < close && pattern[j + 1] == u'-') {
                    high = pattern[j + 2].unicode();
                    j += 2;
                }
                set.items.push_back(std::min(low, high));
                set.items.push_back(std::max(low, high));
            }
            // "[]" stands for no character at all.
            if (!set.items.empty() || set.negated)
                m_tokens.push_back(set);
            // Moves past the "]" so the set's contents are not read a second time as tokens.
            i = close;
        } else {
            Token literal = Of(Token::Literal);
            literal.c = c;
            m_tokens.push_back(literal);
        }
    }
}

// AnyRun falls through to false, because MatchFrom handles runs itself and never passes one here.
bool ExtractPattern::TokenMatches(const Token &token, char16_t c)
{
    switch (token.kind) {
    case Token::Literal:
        return token.c == c;
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= u'0' && c <= u'9';
    case Token::Set: {
        bool inside = false;
        for (size_t k = 0; k + 1 < token.items.size(); k += 2)
            inside = inside || (c >= token.items[k] && c <= token.items[k + 1]);
        // A negated empty set "[!]" leaves inside false, so it matches any one character.
        return inside != token.negated;
    }
    case Token::AnyRun:
        break;
    }
    return false;
}

// On a mismatch after a star, the star takes one more character and matching restarts just after
// it. Trace "*AB*" on "AAB": the first "A" matches, then "A" against B fails; the star takes one
// character, "A" and "B" match, the trailing star is skipped, and the result is true.
bool ExtractPattern::MatchFrom(std::u16string_view text) const
{
    // Every token but "*" takes one character, so the classic backtrack to the last "*" is
    // enough and runs in linear time for the usual "*word*word*" patterns.
    size_t t = 0;
    size_t p = 0;
    size_t starToken = std::string::npos;
    size_t starText = 0;
    const size_t tokens = m_tokens.size();
    while (t < text.size()) {
        if (p < tokens && m_tokens[p].kind == Token::AnyRun) {
            starToken = p++;
            starText = t;
        } else if (p < tokens && TokenMatches(m_tokens[p], text[t])) {
            ++p;
            ++t;
        } else if (starToken != std::string::npos) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Once the text is used up, only trailing stars may remain; any other token left over means
    // the text was too short.
    while (p < tokens && m_tokens[p].kind == Token::AnyRun)
        ++p;
    return p == tokens;
}

// Any non-literal token ends a run. Blanks were all turned into stars, so no run holds a blank:
// "*LE*ROI*" gives "LE" and "ROI".
QStringList ExtractPattern::LiteralRuns() const
{
    QStringList runs;
    QString run;
    for (const Token &token : m_tokens) {
        if (token.kind == Token::Literal) {
            run.append(QChar(token.c));
            continue;
        }
        if (!run.isEmpty())
            runs.append(run);
        run.clear();
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

bool ExtractPattern::Matches(QStringView text) const
{
    // The buffer is per thread and reused across calls, so matching many texts does not allocate a
    // new string each time.
    thread_local std::u16string folded;
    FoldInto(text, folded, true);
    return MatchFrom(folded);
}

bool ExtractPattern::MatchesFolded(std::u16string_view folded) const
{
    return MatchFrom(folded);
}

// Only a strictly longer run replaces the one kept, so on a tie the earlier run wins, the last run
// included.
std::u16string ExtractPattern::RequiredRun() const
{
    std::u16string longest;
    std::u16string run;
    for (const Token &token : m_tokens) {
        if (token.kind == Token::Literal) {
            run.push_back(token.c);
            continue;
        }
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    }
    return run.size() > longest.size() ? run : longest;
}
