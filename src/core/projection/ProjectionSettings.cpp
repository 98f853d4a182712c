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
    cfg.flags = settings.OptionString.mid(25, 1);

    ProjectionSettings result;
    result.textSize = GlobalTextSize(settings);
    result.threeD = settings.Option(27);
    if (!cfgPath.isEmpty() && SongCfgFile::ReadInto(cfgPath, cfg)) {
        // The song's file decides size and 3D from its flags line, even a short one.
        const double size = NumberText::LeadingValue(QStringView(cfg.flags).mid(1, 2));
        if (size >= kSmallestSongSize)
            result.textSize = size;
        result.threeD = SongCfgFile::IsOn(cfg.flags, 4);
    }
    result.picturePath = cfg.picturePath;
    result.textColourText = cfg.textColour;
    result.fontName = cfg.fontName;
    result.mosaic = SongCfgFile::IsOn(cfg.flags, 1);
    return result;
}

double ProjectionSettings::GlobalTextSize(const Settings &settings)
{
    return NumberText::LeadingValue(QStringView(settings.OptionString).mid(16, 2));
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
