#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// A fuzz body as the fuzzer, the seed writer and the replay test know it.
struct FuzzTarget
{
    // Also the folder of its kept inputs, tests/data/fuzz/<name>/.
    const char *name;
    int (*FuzzOne)(const uint8_t *data, size_t size);
    // The inputs to start from, made from the demo database written on demoDrive (its update
    // medium, made with the same songs, in demoDrive + "/medium").
    QList<QByteArray> (*Seeds)(const QString &demoDrive);
    // The longest input worth trying (libFuzzer's -max_len).
    int maxLength;
};
