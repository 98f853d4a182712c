#include "projection/SongCfgFile.h"

#include "settings/Folders.h"
#include "settings/Settings.h"
#include "util/FileLimits.h"
#include "util/NumberText.h"
#include "util/TextFile.h"

#include <QFile>

QString SongCfgFile::FileName(int song)
{
    return QStringLiteral("Donnees chant ") + NumberText::Hashes(song) + QStringLiteral(".CFG");
}

QString SongCfgFile::PathOf(const Folders &folders, int song)
{
    return folders.DataFolderFile(FileName(song));
}

SongCfg SongCfgFile::GlobalValues(const Settings &settings)
{
    const PrintOptions &options = settings.OptionString;
    SongCfg cfg;
    cfg.picturePath = settings.BackgroundImage;
    cfg.textColour = settings.ProjectionTextColour;
    cfg.fontName = settings.ScreenFontName;
    cfg.flags = options.Stored(PrintOptions::Flag::Mosaic)
        + options.Stored(PrintOptions::Number::ProjectionTextSize)
        + options.Stored(PrintOptions::Flag::Text3D);
    return cfg;
}

bool SongCfgFile::ReadInto(const QString &path, SongCfg &cfg)
{
    const std::optional<QStringList> lines
        = TextFile::ReadFirstLines(path, 4, FileLimits::kMaxShortLine);
    if (!lines)
        return false;
    QString *targets[] = { &cfg.picturePath, &cfg.textColour, &cfg.flags, &cfg.fontName };
    for (int i = 0; i < 4 && i < lines->size(); ++i)
        *targets[i] = lines->at(i);
    return true;
}

bool SongCfgFile::Write(const QString &path, const SongCfg &cfg)
{
    return TextFile::WriteLines(path, { cfg.picturePath, cfg.textColour, cfg.flags, cfg.fontName });
}

void SongCfgFile::Remove(const QString &path)
{
    QFile::remove(path);
}

QString SongCfgFile::Flags(bool mosaic, int textSize, bool threeD)
{
    const QChar on = u'O';
    const QChar off = u'N';
    return (mosaic ? on : off) + NumberText::TwoDigits(textSize).right(2) + (threeD ? on : off);
}

QString SongCfgFile::FourCharacters(const QString &flags)
{
    return flags.leftJustified(4, u' ', true);
}

bool SongCfg::Mosaic() const
{
    return flags.startsWith(u'O');
}

QString SongCfg::SizeDigits() const
{
    return flags.mid(1, 2);
}

bool SongCfg::ThreeD() const
{
    return flags.size() >= 4 && flags[3] == u'O';
}
