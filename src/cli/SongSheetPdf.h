#pragma once

#include "songs/SongLookup.h"

#include <QString>
#include <optional>

struct CliContext;

// The song printout written to a PDF file, as print-song and songbook-print write it.
class SongSheetPdf
{
public:
    // The reference box holds 15 characters.
    static constexpr int kReferenceLength = 15;

    // Prints the song found from entry (its message on stderr when none) under reference; without
    // one, under the reference the entry names, else the song's first "OREUN" reference or its
    // first. The exit code.
    static int Write(CliContext &c, const SongEntryResult &found, const QString &entry,
        const std::optional<QString> &reference, const QString &file);
    static QString WriteFailure(const QString &file);
};
