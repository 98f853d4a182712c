#pragma once

#include <QString>

// The program's settings file, eight lines in a fixed order. Positions of OptionString that no
// window uses travel from load to save unchanged.
class Settings
{
public:
    static constexpr auto kFileName = "CntrlRvx.99";

    QString OptionString;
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

    // An "O" at a 1-based position of OptionString.
    bool Option(int position) const;
    void SetOption(int position, bool on);
    // The two-digit number at a 1-based position ("08" reads 8).
    int OptionNumber(int position) const;
    void SetOptionNumber(int position, int value);
    bool UpdateOption(int position) const;
    void SetUpdateOption(int position, bool on);

    static QString DefaultCoordinates();
};
