#include "projection/ProjectionSettings.h"

#include "projection/SongCfgFile.h"
#include "settings/Settings.h"
#include "util/NumberText.h"

namespace {

constexpr double kSmallestSongSize = 8;
constexpr int kWhite = 0xFFFFFF;

} // namespace

std::optional<int> ProjectionSettings::TextColour() const
{
    return ColourFromText(textColourText);
}

ProjectionSettings ProjectionSettings::Global(const Settings &settings)
{
    return Resolve(settings, QString());
}

ProjectionSettings ProjectionSettings::ForSong(
    const Settings &settings, const Folders &folders, int song)
{
    return Resolve(settings, SongCfgFile::PathOf(folders, song));
}

ProjectionSettings ProjectionSettings::Resolve(const Settings &settings, const QString &cfgPath)
{
    SongCfg cfg;
    cfg.picturePath = settings.BackgroundImage;
    cfg.textColour = settings.ProjectionTextColour;
    cfg.fontName = settings.ScreenFontName;
    // Without a file of its own, only the global mosaic flag stands in the flags line.
    cfg.flags = settings.OptionString.Stored(PrintOptions::Flag::Mosaic);

    ProjectionSettings result;
    result.textSize = GlobalTextSize(settings);
    result.threeD = settings.OptionString.Text3D();
    if (!cfgPath.isEmpty() && SongCfgFile::ReadInto(cfgPath, cfg)) {
        // The song's file decides size and 3D from its flags line, even a short one.
        const double size = NumberText::LeadingValue(cfg.SizeDigits());
        if (size >= kSmallestSongSize)
            result.textSize = size;
        result.threeD = cfg.ThreeD();
    }
    result.picturePath = cfg.picturePath;
    result.textColourText = cfg.textColour;
    result.fontName = cfg.fontName;
    result.mosaic = cfg.Mosaic();
    return result;
}

double ProjectionSettings::GlobalTextSize(const Settings &settings)
{
    return settings.OptionString.ProjectionTextSize();
}

std::optional<int> ProjectionSettings::ColourFromText(const QString &text)
{
    if (!NumberText::IsNumeric(text))
        return std::nullopt;
    const std::optional<qint32> value = NumberText::ToInt32(NumberText::LeadingValue(text));
    if (!value || *value < 0 || *value > kWhite)
        return std::nullopt;
    return *value;
}
