#pragma once

#include <QString>

class Folders;
class Settings;

// The four lines of a song's own projection settings, as its file holds them. The flags line
// packs the mosaic flag, the two-digit text size and the 3D flag ("O24N").
struct SongCfg
{
    QString picturePath;
    QString textColour;
    QString flags;
    QString fontName;

    // The flags line by name: an "O" first tiles the background picture, the next two characters
    // hold the text size as stored, an "O" fourth draws the text in relief.
    bool Mosaic() const;
    QString SizeDigits() const;
    bool ThreeD() const;
};

// A song's own projection settings file ("Donnees chant 12.CFG" in the data folder). It exists
// only for songs whose look differs from the global one; removing it gives the song back the
// global settings.
class SongCfgFile
{
public:
    static QString FileName(int song);
    static QString PathOf(const Folders &folders, int song);

    // The global values as the per-song window starts from them: the flags line made of the
    // mosaic flag, the text size and the 3D flag of the option string, as stored there.
    static SongCfg GlobalValues(const Settings &settings);
    // Reads the file's lines in order into cfg; a line the file lacks leaves its value. False when
    // the file does not exist (cfg untouched).
    static bool ReadInto(const QString &path, SongCfg &cfg);
    static bool Write(const QString &path, const SongCfg &cfg);
    // Errors (a missing file) are ignored: the song then follows the global values anyway.
    static void Remove(const QString &path);

    // "O" for a flag that is on, "N" otherwise; the size as two digits.
    static QString Flags(bool mosaic, int textSize, bool threeD);
    // The flags line padded with blanks and cut to four characters.
    static QString FourCharacters(const QString &flags);
};
