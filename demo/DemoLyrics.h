#pragma once

#include <QStringList>

// Lyrics for the synthetic songs, shaped like real hymn texts for the search benchmarks: 4 to 8
// stanzas of 4 lines of 4 to 8 words, blank lines between stanzas, words drawn from a French-
// like vocabulary with a Zipf-like law (a few words in nearly every song, most in few).
// Deterministic: a song's lyrics depend on its number only.
class DemoLyrics
{
public:
    static QStringList Lyrics(int song);
    // The vocabulary, most frequent word first.
    static const QStringList &Vocabulary();
};
