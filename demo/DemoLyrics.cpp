#include "DemoLyrics.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

constexpr int kVocabulary = 12000;

// The words every hymn book is full of come first.
const char16_t *const kCommonWords[] = { u"de", u"la", u"et", u"le", u"Seigneur", u"à", u"ton",
    u"gloire", u"nous", u"mon", u"amour", u"cœur", u"Dieu", u"paix", u"joie", u"lumière", u"grâce",
    u"louange", u"chantons", u"éternel", u"fidèle", u"vie", u"âme", u"royaume" };
const char16_t *const kOnsets[] = { u"", u"b", u"c", u"ch", u"d", u"f", u"g", u"j", u"l", u"m",
    u"n", u"p", u"qu", u"r", u"s", u"t", u"v", u"br", u"cr", u"gr", u"pr", u"tr", u"fl", u"pl" };
const char16_t *const kVowels[] = { u"a", u"e", u"i", u"o", u"u", u"ou", u"ai", u"é", u"è", u"an",
    u"en", u"on", u"in", u"eu", u"oi", u"au", u"ê", u"œu" };
const char16_t *const kCodas[] = { u"", u"", u"", u"r", u"s", u"l", u"n", u"t", u"ce", u"ge" };

class Lcg
{
public:
    explicit Lcg(quint32 seed)
        : m_state(seed)
    { }
    int Next(int bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(bound));
    }
    // Uniform in [0, 1).
    double Unit()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    quint32 m_state;
};

template <typename T, size_t N> QString Pick(Lcg &lcg, T (&table)[N])
{
    return QString::fromUtf16(table[lcg.Next(int(N))]);
}

QStringList MakeVocabulary()
{
    QStringList words;
    QSet<QString> known;
    for (const char16_t *word : kCommonWords) {
        words.append(QString::fromUtf16(word));
        known.insert(words.last());
    }
    Lcg lcg(20071);
    while (words.size() < kVocabulary) {
        QString word;
        for (int s = 1 + lcg.Next(3); s > 0; --s)
            word += Pick(lcg, kOnsets) + Pick(lcg, kVowels);
        word += Pick(lcg, kCodas);
        if (word.size() >= 2 && !known.contains(word)) {
            known.insert(word);
            words.append(word);
        }
    }
    return words;
}

// Cumulative weights 1/rank.
const std::vector<double> &Cumulative()
{
    static const std::vector<double> cumulative = [] {
        std::vector<double> sums(kVocabulary);
        double sum = 0;
        for (int r = 0; r < kVocabulary; ++r)
            sums[size_t(r)] = (sum += 1.0 / (r + 1));
        for (double &s : sums)
            s /= sum;
        return sums;
    }();
    return cumulative;
}

const QString &Word(Lcg &lcg)
{
    const std::vector<double> &cumulative = Cumulative();
    const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), lcg.Unit());
    const qsizetype rank = std::min<qsizetype>(at - cumulative.begin(), kVocabulary - 1);
    return DemoLyrics::Vocabulary()[rank];
}

} // namespace

const QStringList &DemoLyrics::Vocabulary()
{
    static const QStringList vocabulary = MakeVocabulary();
    return vocabulary;
}

QStringList DemoLyrics::Lyrics(int song)
{
    Lcg lcg(quint32(song) * 2246822519u + 374761393u);
    QStringList lyrics;
    for (int stanza = 4 + lcg.Next(5); stanza > 0; --stanza) {
        if (!lyrics.isEmpty())
            lyrics.append(QString());
        for (int line = 0; line < 4; ++line) {
            QStringList words;
            for (int w = 4 + lcg.Next(5); w > 0; --w)
                words.append(Word(lcg));
            QString text = words.join(u' ');
            text[0] = text[0].toUpper();
            if (line % 2 == 0)
                text += u',';
            lyrics.append(text);
        }
    }
    return lyrics;
}
