/*
 * Reads a song printout's settings at each preview. Each size and offset goes through the dialog's
 * own bar table and range check; the flags, print font and coordinates line are taken as stored.
 */
#include "print/SongPrintOptions.h"

#include "print/PrintConfiguration.h"
#include "settings/Settings.h"

namespace {

int BarValue(const PrintOptions &options, PrintOptions::Number number)
{
    // The bar is found by its option, so range and default come from the table the dialog uses.
    // The 0 fallback is reached by none of the five numbers read here, since each one has a bar.
    for (const PrintConfiguration::Bar &bar : PrintConfiguration::Bars()) {
        if (bar.option == number)
            return PrintConfiguration::StartValue(options, bar);
    }
    return 0;
}

} // namespace

SongPrintOptions SongPrintOptions::FromSettings(const Settings &settings)
{
    const PrintOptions &stored = settings.OptionString;
    SongPrintOptions options;
    options.textSize = BarValue(stored, PrintOptions::Number::LyricsSize);
    options.titleSize = BarValue(stored, PrintOptions::Number::TitleSize);
    options.headerHalves = BarValue(stored, PrintOptions::Number::HeaderOffset);
    options.footerHalves = BarValue(stored, PrintOptions::Number::FooterOffset);
    options.sideHalves = BarValue(stored, PrintOptions::Number::SideOffset);
    options.originalTitle = stored.OriginalTitles();
    options.tempo = stored.Tempo();
    options.bold = stored.BoldLyrics();
    options.coordinates = stored.PrintCoordinates();
    options.printFont = settings.PrintFontName;
    options.coordinatesLine = settings.Coordinates;
    return options;
}
