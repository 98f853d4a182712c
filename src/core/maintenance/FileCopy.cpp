#include "maintenance/FileCopy.h"

#include "util/AnsiCase.h"
#include "util/Progress.h"
#include "util/SafeSave.h"

#include <QDir>
#include <QFile>

FileCopy::FileCopy(Progress &progress)
    : m_progress(progress)
{ }

CopyResult FileCopy::CopyFileWithProgress(
    const QString &source, const QString &destination, Progress &progress)
{
    return FileCopy(progress).Run(source, destination);
}

int FileCopy::PercentAfter(qint64 remaining, qint64 total)
{
    return total > 0 ? int(100 - remaining * 100 / total) : 100;
}

QString FileCopy::FailureMessage(
    const QString &source, const QString &destination, const QString &reason)
{
    return QStringLiteral("La copie du fichier ")
        + AnsiCase::upper(QDir::toNativeSeparators(source)) + QStringLiteral(" vers le fichier ")
        + AnsiCase::upper(QDir::toNativeSeparators(destination))
        + QStringLiteral(" s'est anormalement déroulée : ") + reason;
}

CopyResult FileCopy::Run(const QString &source, const QString &destination)
{
    m_progress.Show(0);
    m_progress.SetBusy(true);
    const CopyResult result = Copy(source, destination);
    m_progress.Show(0);
    m_progress.SetBusy(false);
    return result;
}

CopyResult FileCopy::Copy(const QString &source, const QString &destination)
{
    const auto failure = [&](QFileDevice::FileError error, const QString &reason) {
        return CopyResult { int(error), FailureMessage(source, destination, reason) };
    };
    // A missing source is an error: an empty or absent backup must never pass for a copy.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failure(in.error(), in.errorString());
    SafeSave out(destination);
    if (!out.Open())
        return failure(QFileDevice::OpenError, out.Reason());
    std::unique_ptr<QIODevice> wrapped = wrapDestination ? wrapDestination(out) : nullptr;
    QIODevice &target = wrapped ? *wrapped : static_cast<QIODevice &>(out);

    const qint64 total = in.size();
    qint64 remaining = total;
    char block[kBlock];
    while (remaining > 0) {
        const qint64 read = in.read(block, qMin(kBlock, remaining));
        if (read <= 0) {
            out.Cancel();
            return failure(QFileDevice::ReadError,
                read < 0 ? in.errorString() : QStringLiteral("fin de fichier inattendue"));
        }
        if (target.write(block, read) != read) {
            const QString reason = target.errorString();
            out.Cancel();
            return failure(QFileDevice::WriteError, reason);
        }
        remaining -= read;
        m_progress.Show(PercentAfter(remaining, total));
    }
    wrapped.reset();
    if (!out.Commit())
        return failure(QFileDevice::WriteError, out.Reason());
    return {};
}
