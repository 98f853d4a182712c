/*
 * Holds the one table that the fuzzer's entry, the seed writer and the replay test look bodies up
 * in. The table is built on the first call and never changes, so the pointers Find returns stay
 * valid for the whole run.
 */
#include "FuzzTargets.h"

#include "ConcordanceFuzz.h"
#include "ListFilesFuzz.h"
#include "RecordFilesFuzz.h"
#include "RestoreArchiveFuzz.h"
#include "SettingsFilesFuzz.h"
#include "SongCfgFuzz.h"
#include "TextStoresFuzz.h"
#include "ThemeMarksFuzz.h"
#include "UpdateMediumFuzz.h"

const std::vector<FuzzTarget> &FuzzTargets::All()
{
    // The last field is libFuzzer's -max_len: 64 KiB for bodies taking whole databases, stores or
    // archives, 4096 or 8192 for settings, lists, configuration and themes.
    static const std::vector<FuzzTarget> targets {
        { "records", RecordFilesFuzz::FuzzOne, RecordFilesFuzz::Seeds, 64 * 1024 },
        { "stores", TextStoresFuzz::FuzzOne, TextStoresFuzz::Seeds, 64 * 1024 },
        { "settings", SettingsFilesFuzz::FuzzOne, SettingsFilesFuzz::Seeds, 4096 },
        { "lists", ListFilesFuzz::FuzzOne, ListFilesFuzz::Seeds, 8192 },
        { "cfg", SongCfgFuzz::FuzzOne, SongCfgFuzz::Seeds, 4096 },
        { "concordance", ConcordanceFuzz::FuzzOne, ConcordanceFuzz::Seeds, 64 * 1024 },
        { "themes", ThemeMarksFuzz::FuzzOne, ThemeMarksFuzz::Seeds, 8192 },
        { "restore", RestoreArchiveFuzz::FuzzOne, RestoreArchiveFuzz::Seeds, 64 * 1024 },
        { "update", UpdateMediumFuzz::FuzzOne, UpdateMediumFuzz::Seeds, 64 * 1024 },
    };
    return targets;
}

const FuzzTarget *FuzzTargets::Find(QStringView name)
{
    for (const FuzzTarget &target : All()) {
        // An exact, case-sensitive match; the names in the table all differ.
        if (name == QLatin1StringView(target.name))
            return &target;
    }
    return nullptr;
}
