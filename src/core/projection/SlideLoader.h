#pragma once

#include "projection/SlideComposer.h"

class Database;
class Settings;

// Gathers what one song's slide is made of: its resolved settings, its record, its lyrics read
// by the shared reading sequence (a missing file is restored from the stores, an empty one
// removed afterwards), its copyright lines and the church's contract number.
class SlideLoader
{
public:
    // Nothing for a number outside the song file.
    static std::optional<SlideInput> Gather(
        Database &db, const Settings &settings, const QString &contractNumber, int song);
    // Gathers and composes; false (slide untouched) for a number outside the song file.
    static bool Load(Database &db, const Settings &settings, const QString &contractNumber,
        int song, Slide &slide, ProjectionSettings *resolved = nullptr);
};
