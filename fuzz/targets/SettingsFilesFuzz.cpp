#include "SettingsFilesFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "session/Session.h"
#include "settings/Settings.h"

int SettingsFilesFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    const QString settingsPath = drive.RootFile(QLatin1StringView(Settings::kFileName));
    FuzzDrive::Write(settingsPath, input.Take());
    drive.WriteDataFiles(input, { QStringLiteral("KVL-PLP") });
    const auto session = drive.Open();
    session->settings.UpdateOption(3);
    session->SaveSettings();
    session->LeaveFolder();
    session->LoadSettings();
    // The program reads list settings only from a folder it can enter: a code holding NUL or a
    // separator is a missing folder, and its path is never handed to the file system.
    if (session->CanEnterDataFolder())
        session->listSettings.Load(session->ListSettingsPath());
    return 0;
}

QList<QByteArray> SettingsFilesFuzz::Seeds(const QString &demoDrive)
{
    // The files as a first start-up writes them.
    const QByteArray settings = FuzzDrive::ReadAll(
        demoDrive + QStringLiteral("/Oreun/") + QLatin1StringView(Settings::kFileName));
    return { FuzzInput::Part(settings)
        + FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVL-PLP") }) };
}
