#pragma once

#include <QString>

class Session;

// The long songs the slide and printout benchmarks measure, written as the song's loose lyrics
// file: stanzas of four lines with blank lines between them, then one copyright line.
class BenchSong
{
public:
    // lineText holds %1 (the stanza) and %2 (the line).
    static void WriteStanzas(
        Session &s, int song, int stanzas, const QString &lineText, const QString &copyrightLine);
};
