/*
 * Writes the songs file, the three text stores and three loose lyrics files from seven parts, then
 * reads the first songs' lyrics, packs the stores and reads them again, so the reader meets both
 * fuzzed and packed stores.
 */
#include "TextStoresFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "lyrics/LyricsPacking.h"
#include "lyrics/TextStore.h"
#include "session/Session.h"

namespace {

// Publisher, local, then user: the order their parts take after the songs file.
const QStringList kStores { QLatin1StringView(TextStore::kPublisherStore),
    QLatin1StringView(TextStore::kLocalStore), QLatin1StringView(TextStore::kUserStore) };
// Loose files for the first songs of the demo and for a user song.
const QStringList kLooseFiles { QStringLiteral("PRG1.TXT"), QStringLiteral("PRG2.TXT"),
    QStringLiteral("PRS1.TXT") };

} // namespace

int TextStoresFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input, QStringList { QStringLiteral("KVL-CHT") } + kStores);
    for (const QString &name : kLooseFiles) {
        const QByteArray bytes = input.Take();
        // An empty part leaves the loose file missing, as for the data files.
        if (!bytes.isEmpty())
            FuzzDrive::Write(drive.TextFolder() + u'/' + name, bytes);
    }
    const auto session = drive.Open();
    Database &db = session->database;
    FuzzDrive::ReadFirstLyrics(db);
    LyricsPacking(db, Progress::None()).Run();
    FuzzDrive::ReadFirstLyrics(db);
    return 0;
}

QList<QByteArray> TextStoresFuzz::Seeds(const QString &demoDrive)
{
    // The demo's texts in the publisher store, then the same texts as local store beside it.
    const QByteArray songs = FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVL-CHT") });
    const QByteArray store = FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVG-CPR") });
    const QByteArray empty = FuzzInput::Part({});
    const QByteArray loose = FuzzInput::Part("Un texte modifi\xE9\r\n\r\n\xA9 2001 Auteur\r\n");
    // First seed: demo texts as publisher store, other stores empty, no loose files. Second: demo
    // texts as local store, then loose texts for PRG1 and PRS1 with PRG2 missing.
    return { songs + store + empty + empty, songs + empty + store + empty + loose + empty + loose };
}
