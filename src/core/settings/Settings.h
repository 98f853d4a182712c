#pragma once

#include "settings/PrintOptions.h"

#include <QString>

// The program's settings file, eight lines in a fixed order. The option string is read and
// written by name (PrintOptions); its places that no window uses travel from load to save
// unchanged.
class Settings
{
public:
    static constexpr auto kFileName = "CntrlRvx.99";

    PrintOptions OptionString;
    QString PrintFontName;
    QString Coordinates;
    QString FolderCode;
    QString ScreenFontName;
    QString UpdateOptionString;
    QString ProjectionTextColour;
    QString BackgroundImage;

    Settings() { SetDefaults(); }
    void SetDefaults();
    // Defaults, then the lines the file holds (created empty when missing), then the padding of
    // the two option strings.
    void Load(const QString &path);
    bool Save(const QString &path) const;

    bool UpdateOption(int position) const;
    void SetUpdateOption(int position, bool on);

    static QString DefaultCoordinates();
};
