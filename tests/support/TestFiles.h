#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests that check or prepare files byte for byte.
class TestFiles
{
public:
    // The file's bytes; empty when it cannot be read.
    static QByteArray Bytes(const QString &path);
    static void Write(const QString &path, const QByteArray &bytes);
};
