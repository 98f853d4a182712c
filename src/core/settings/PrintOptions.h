#pragma once

#include <QString>

// The option string of the settings file (its first line), read and written by name: the flags
// of the song printout and of the projection ("O" set, any other character not set) and their
// two-digit numbers, each at a fixed place. The string itself is kept byte for byte: the places
// no name covers travel from load to save unchanged, and a setter writes only its own
// characters, padding a short string with blanks up to them.
class PrintOptions
{
public:
    enum class Flag { OriginalTitles, Tempo, BoldLyrics, PrintCoordinates, Mosaic, Text3D };
    enum class Number {
        LyricsSize,
        TitleSize,
        HeaderOffset,
        FooterOffset,
        ProjectionTextSize,
        SideOffset
    };

    static constexpr auto kDefault = "ONNNNOOO202500002400OOAO1O00";

    PrintOptions();
    explicit PrintOptions(const QString &text);

    const QString &Text() const { return m_text; }

    bool IsSet(Flag flag) const;
    void Set(Flag flag, bool on);
    // The number its two characters start with, blanks skipped ("08" is 8, "2A" is 2, "AB" 0).
    double Value(Number number) const;
    // Written as two digits ("08"); of a larger value only the last two are kept.
    void Set(Number number, int value);
    // The characters as stored: one for a flag, two for a number, fewer past the string's end.
    QString Stored(Flag flag) const;
    QString Stored(Number number) const;

    // Song printout: the original titles of a translated song, the tempo after the key, bold
    // lyrics (the title then not bold), the coordinates line in the footer.
    bool OriginalTitles() const { return IsSet(Flag::OriginalTitles); }
    void SetOriginalTitles(bool on) { Set(Flag::OriginalTitles, on); }
    bool Tempo() const { return IsSet(Flag::Tempo); }
    void SetTempo(bool on) { Set(Flag::Tempo, on); }
    bool BoldLyrics() const { return IsSet(Flag::BoldLyrics); }
    void SetBoldLyrics(bool on) { Set(Flag::BoldLyrics, on); }
    bool PrintCoordinates() const { return IsSet(Flag::PrintCoordinates); }
    void SetPrintCoordinates(bool on) { Set(Flag::PrintCoordinates, on); }
    // Sizes in points.
    double LyricsSize() const { return Value(Number::LyricsSize); }
    void SetLyricsSize(int points) { Set(Number::LyricsSize, points); }
    double TitleSize() const { return Value(Number::TitleSize); }
    void SetTitleSize(int points) { Set(Number::TitleSize, points); }
    // Offsets v from the edges of the sheet, in half millimetres.
    double HeaderOffset() const { return Value(Number::HeaderOffset); }
    void SetHeaderOffset(int v) { Set(Number::HeaderOffset, v); }
    double FooterOffset() const { return Value(Number::FooterOffset); }
    void SetFooterOffset(int v) { Set(Number::FooterOffset, v); }
    double SideOffset() const { return Value(Number::SideOffset); }
    void SetSideOffset(int v) { Set(Number::SideOffset, v); }

    // Projection: the global text size in points, the background picture tiled ("Mosaïque")
    // instead of stretched, the text drawn in relief ("Texte 3D").
    double ProjectionTextSize() const { return Value(Number::ProjectionTextSize); }
    void SetProjectionTextSize(int points) { Set(Number::ProjectionTextSize, points); }
    bool Mosaic() const { return IsSet(Flag::Mosaic); }
    void SetMosaic(bool on) { Set(Flag::Mosaic, on); }
    bool Text3D() const { return IsSet(Flag::Text3D); }
    void SetText3D(bool on) { Set(Flag::Text3D, on); }

private:
    void SetCharAt(int index, QChar c);

    QString m_text;
};
