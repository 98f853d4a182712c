#pragma once

#include "SlideComposer.h"

class Session;

// Gathers what one song's slide is made of: its resolved settings, its record, its lyrics read
// by the shared reading sequence (a missing file is restored from the stores, an empty one
// removed afterwards), its copyright lines and the church's contract number.
class SlideLoader
{
public:
    // Nothing for a number outside the song file.
    static std::optional<SlideInput> Gather(Session &session, int song);
    // Gathers and composes; false (slide untouched) for a number outside the song file.
    static bool Load(
        Session &session, int song, Slide &slide, ProjectionSettings *settings = nullptr);
};
