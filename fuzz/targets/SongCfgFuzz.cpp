/*
 * Writes the songs file, the settings file, song 1's own projection file and its loose lyrics from
 * four parts, then reads the projection file over the global values, builds song 1's slide, writes
 * the file back and builds the slide again.
 */
#include "SongCfgFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "projection/Slide.h"
#include "projection/SlideLoader.h"
#include "projection/SongCfgFile.h"
#include "session/Session.h"
#include "settings/Settings.h"

int SongCfgFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    // Only this part may leave its file missing; the three writes below create their files even
    // from empty parts.
    drive.WriteDataFiles(input, { QStringLiteral("KVL-CHT") });
    FuzzDrive::Write(drive.RootFile(QLatin1StringView(Settings::kFileName)), input.Take());
    FuzzDrive::Write(drive.DataFolder() + u'/' + SongCfgFile::FileName(1), input.Take());
    FuzzDrive::Write(drive.TextFolder() + QStringLiteral("/PRG1.TXT"), input.Take());
    const auto session = drive.Open();
    const QString path = SongCfgFile::PathOf(session->folders, 1);
    // Starts from the settings' values so that what the file leaves out keeps them.
    SongCfg cfg = SongCfgFile::GlobalValues(session->settings);
    SongCfgFile::ReadInto(path, cfg);
    cfg.Mosaic();
    cfg.ThreeD();
    SongCfgFile::FourCharacters(cfg.flags);
    Slide slide;
    SlideLoader::Load(session->database, session->settings, QStringLiteral("12345"), 1, slide);
    SongCfgFile::Write(path, cfg);
    // The second load, with an empty first argument, sees the file just written back.
    SlideLoader::Load(session->database, session->settings, {}, 1, slide);
    return 0;
}

QList<QByteArray> SongCfgFuzz::Seeds(const QString &demoDrive)
{
    const QByteArray songs = FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVL-CHT") });
    const QByteArray settings = FuzzDrive::ReadAll(
        demoDrive + QStringLiteral("/Oreun/") + QLatin1StringView(Settings::kFileName));
    const QByteArray cfg = "C:\\Images\\fond.jpg\r\n16777215\r\nO24O\r\nArial\r\n";
    const QByteArray lyrics = "Premier couplet\r\nDeuxi\xE8me ligne\r\n\r\n\xA9 1950 \xC9"
                              "diteur\r\n";
    // The second seed ends after three parts, so the song's lyrics file is written empty.
    return { songs + FuzzInput::Part(settings) + FuzzInput::Part(cfg) + FuzzInput::Part(lyrics),
        songs + FuzzInput::Part(settings) + FuzzInput::Part("\r\n\r\nN99\r\n") };
}
