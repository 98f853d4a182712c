#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Whole-file reads and writes for tests that check or prepare files byte for byte.
class TestFiles
{
public:
    // The file's bytes; empty when it cannot be read.
    static QByteArray Bytes(const QString &path);
    static void Write(const QString &path, const QByteArray &bytes);
    // Every file and folder below folder, by path relative to it: a file's bytes, "<dossier>"
    // for a folder. Two equal snapshots mean nothing below folder changed.
    static QMap<QString, QByteArray> Snapshot(const QString &folder);
};
