#pragma once

#include <QString>
#include <optional>

class Folders;
class Settings;

// The six values that decide the look of one song's slide, resolved from the global settings
// and the song's own settings file.
struct ProjectionSettings
{
    QString picturePath;
    // The text colour as written (a Windows RGB number); see TextColour() for its value.
    QString textColourText;
    bool mosaic = true;
    // Points; 0 or less when even the global size is not a number.
    double textSize = 24;
    bool threeD = false;
    QString fontName;

    // The colour as a Windows RGB number; nothing when the text is not a colour, in which case
    // the rows keep their default colours.
    std::optional<int> TextColour() const;

    // The global values alone (the look before any song is drawn).
    static ProjectionSettings Global(const Settings &settings);
    // The values for song n: the global ones overridden by the song's file when it exists. A
    // per-song size below 8 gives the global size; a file without a flags line turns 3D off.
    static ProjectionSettings ForSong(const Settings &settings, const Folders &folders, int song);
    // The same with the song's file given by its path (empty: no file).
    static ProjectionSettings Resolve(const Settings &settings, const QString &cfgPath);

    static double GlobalTextSize(const Settings &settings);
    // A Windows RGB colour written as a number: rounded, and only 0 to 16777215.
    static std::optional<int> ColourFromText(const QString &text);
};
