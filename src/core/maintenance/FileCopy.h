#pragma once

#include <QString>

#include <functional>
#include <memory>

class Progress;
class QIODevice;

// What became of a copy: 0, or the number of the error with the message to show (error icon).
struct CopyResult
{
    int error = 0;
    QString message;
    bool Ok() const { return error == 0; }
};

// CopyFileWithProgress: copies a file in blocks of 1024 bytes, the progress bar moving after
// each block. The source is never changed; the destination is replaced only by a complete copy
// (written beside it and renamed over it at the end), so a full disk or a missing source leaves
// whatever was there before. An empty source gives an empty destination.
class FileCopy
{
public:
    static constexpr qint64 kBlock = 1024;

    explicit FileCopy(Progress &progress);

    CopyResult Run(const QString &source, const QString &destination);
    static CopyResult CopyFileWithProgress(
        const QString &source, const QString &destination, Progress &progress);

    // The bar after a block: 100 minus the whole part of the bytes still to copy × 100 / total,
    // so that it reaches 100 with the last block.
    static int PercentAfter(qint64 remaining, qint64 total);
    // "La copie du fichier SOURCE vers le fichier DESTINATION s'est anormalement déroulée : "
    // and the reason.
    static QString FailureMessage(
        const QString &source, const QString &destination, const QString &reason);

    // For tests that play a full disk: the device the bytes go through on their way to the
    // destination's temporary file.
    std::function<std::unique_ptr<QIODevice>(QIODevice &target)> wrapDestination;

private:
    CopyResult Copy(const QString &source, const QString &destination);

    Progress &m_progress;
};
