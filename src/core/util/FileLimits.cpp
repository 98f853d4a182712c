#include "util/FileLimits.h"

#include <QFileInfo>

#include <utility>

namespace {

FileLimits::WarningSink &Sink()
{
    static FileLimits::WarningSink sink;
    return sink;
}

} // namespace

FileLimits::WarningSink FileLimits::SetWarningSink(WarningSink sink)
{
    return std::exchange(Sink(), std::move(sink));
}

void FileLimits::Warn(const QString &message)
{
    if (Sink())
        Sink()(message);
}

qint64 FileLimits::CountWithin(qint64 records, qint64 limit, const QString &path)
{
    if (records <= limit)
        return records;
    Warn(TooManyRecordsMessage(QFileInfo(path).fileName(), records, limit));
    return limit;
}

QString FileLimits::TooManyRecordsMessage(const QString &fileName, qint64 records, qint64 limit)
{
    return QStringLiteral("Le fichier ") + fileName + QStringLiteral(" contient ")
        + QString::number(records) + QStringLiteral(" enregistrements : seuls les ")
        + QString::number(limit) + QStringLiteral(" premiers sont lus.");
}

QString FileLimits::SongbooksBeyondTableMessage(const QString &fileName, qint64 songbooks)
{
    return QStringLiteral("Le fichier ") + fileName + QStringLiteral(" contient ")
        + QString::number(songbooks) + QStringLiteral(" recueils : seuls les ")
        + QString::number(kMaxSongbooks) + QStringLiteral(" premiers ont une abréviation.");
}
