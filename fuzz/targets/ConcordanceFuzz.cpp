/*
 * Splits one input into up to three data files, the concordance file and a typed extract, lays
 * them on a freshly emptied scratch drive, and runs the extract through the search by words before
 * and after a concordance rebuild. Seeds build the same input back: the demo's files with their
 * length prefixes, the demo's concordance, then one extract per seed.
 */
#include "ConcordanceFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "lyrics/TextStore.h"
#include "search/ConcordanceBuilder.h"
#include "search/ConcordanceFile.h"
#include "search/ExtractPattern.h"
#include "session/Session.h"
#include "settings/Folders.h"
#include "util/Cp1252.h"

int ConcordanceFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input,
        { QStringLiteral("KVL-CHT"), QStringLiteral("KVL-TIT"),
            QLatin1StringView(TextStore::kPublisherStore) });
    const QByteArray concordance = input.Take();
    // Written even when its part is empty, unlike the data files above, so an empty part gives an
    // empty concordance file rather than a missing one.
    FuzzDrive::Write(drive.TextFolder() + QStringLiteral("/KVL_CCDC.RVX"), concordance);
    // The extract is typed text: at most a line's worth.
    const QString extract = Cp1252::decode(input.Take().left(80));
    const auto session = drive.Open();
    Database &db = session->database;
    // The pattern matcher also runs alone on the first 200 raw bytes of the concordance, so fuzzed
    // bytes reach it without passing through the search.
    ExtractPattern(extract).Matches(Cp1252::decode(concordance.left(200)));
    session->textSearch.Search(db, extract, Progress::None());
    // The search runs once on the fuzzed concordance and once on the one the builder writes, so
    // both the reader of arbitrary bytes and the rebuild path are exercised.
    ConcordanceBuilder::RebuildConcordance(db, Progress::None());
    session->textSearch.Search(db, extract, Progress::None());
    return 0;
}

QList<QByteArray> ConcordanceFuzz::Seeds(const QString &demoDrive)
{
    // The concordance as a rebuild from the demo's store writes it (the seed writer builds it).
    const QByteArray files = FuzzDrive::DemoParts(demoDrive,
        { QStringLiteral("KVL-CHT"), QStringLiteral("KVL-TIT"), QStringLiteral("KVG-CPR") });
    const QByteArray concordance
        = FuzzInput::Part(FuzzDrive::ReadAll(ConcordanceFile::Path(Folders(demoDrive))));
    QList<QByteArray> seeds;
    // The last extract holds a byte above 0x7F, so the CP1252 decoding of the extract is part of
    // the seed.
    for (const char *extract : { "*enfant*", "*[a-e]?ie*", "no#l", "*\xE9*lou*" })
        seeds.append(files + concordance + FuzzInput::Part(extract));
    return seeds;
}
