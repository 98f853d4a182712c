#include "print/SongPrintOptions.h"

#include "print/PrintConfiguration.h"
#include "settings/Settings.h"

namespace {

int BarValue(const Settings &settings, int position)
{
    for (const PrintConfiguration::Bar &bar : PrintConfiguration::Bars()) {
        if (bar.position == position)
            return PrintConfiguration::StartValue(settings, bar);
    }
    return 0;
}

} // namespace

SongPrintOptions SongPrintOptions::FromSettings(const Settings &settings)
{
    SongPrintOptions options;
    options.textSize = BarValue(settings, 9);
    options.titleSize = BarValue(settings, 11);
    options.headerHalves = BarValue(settings, 13);
    options.footerHalves = BarValue(settings, 15);
    options.sideHalves = BarValue(settings, 19);
    options.originalTitle = settings.Option(2);
    options.tempo = settings.Option(3);
    options.bold = settings.Option(7);
    options.coordinates = settings.Option(8);
    options.printFont = settings.PrintFontName;
    options.coordinatesLine = settings.Coordinates;
    return options;
}
