#include "util/SafeSave.h"

#include "util/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

QString InjectedReason()
{
    return QStringLiteral("erreur d'entrée-sortie");
}

} // namespace

SafeSave::SafeSave(const QString &path, Durability durability)
    : m_path(path)
    , m_durability(durability)
{ }

SafeSave::~SafeSave()
{
    Cancel();
}

bool SafeSave::Open()
{
    m_failed = false;
    // Renaming a new file over a read-only one would succeed: the file itself is asked first.
    if (QFileInfo::exists(m_path)) {
        QFile probe(m_path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            return Fail(probe.errorString());
    }
    if (m_durability == Durability::Synced) {
        m_file = std::make_unique<QSaveFile>(m_path);
    } else {
        auto temporary = std::make_unique<QTemporaryFile>(m_path + QStringLiteral(".XXXXXX"));
        temporary->setAutoRemove(true);
        m_file = std::move(temporary);
    }
    // Unbuffered, so that a write the disk stops half-way (full, over a quota) shows at once as a
    // short write: buffered, the write reports the whole size and the commit keeps a cut file.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString reason = m_file->errorString();
        m_file.reset();
        return Fail(reason);
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SafeSave::readData(char *, qint64)
{
    return -1;
}

qint64 SafeSave::writeData(const char *data, qint64 size)
{
    if (!m_file || m_failed)
        return -1;
    if (SaveFaults::Fails(SaveFaults::Step::Write)) {
        Fail(InjectedReason());
        return -1;
    }
    if (m_file->write(data, size) != size) {
        Fail(m_file->errorString());
        return -1;
    }
    return size;
}

bool SafeSave::Commit()
{
    if (!m_file || m_failed) {
        Cancel();
        return false;
    }
    QIODevice::close();
    if (SaveFaults::Fails(SaveFaults::Step::Commit)) {
        Cancel();
        return Fail(InjectedReason());
    }
    bool ok = false;
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get())) {
        ok = save->commit();
        if (!ok)
            setErrorString(save->errorString());
    } else {
        ok = CommitUnsynced();
    }
    m_file.reset();
    m_failed = !ok;
    return ok;
}

bool SafeSave::CommitUnsynced()
{
    auto &temporary = static_cast<QTemporaryFile &>(*m_file);
    if (!temporary.flush())
        return Fail(temporary.errorString());
    const QString written = temporary.fileName();
    temporary.close();
    if (SaveFaults::Fails(SaveFaults::Step::Rename))
        return Fail(InjectedReason());
    std::error_code error;
    std::filesystem::rename(written.toStdU16String(), m_path.toStdU16String(), error);
    if (error)
        return Fail(QString::fromStdString(error.message()));
    temporary.setAutoRemove(false);
    return true;
}

void SafeSave::Cancel()
{
    if (isOpen())
        QIODevice::close();
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get()))
        save->cancelWriting();
    m_file.reset();
}

bool SafeSave::Fail(const QString &reason)
{
    m_failed = true;
    setErrorString(reason);
    return false;
}

FileResult SafeSave::Result() const
{
    return m_failed ? FileResult::CannotWrite(m_path) : FileResult();
}

FileResult SafeSave::Save(const QString &path, QByteArrayView bytes, Durability durability)
{
    SafeSave file(path, durability);
    if (file.Open() && file.write(bytes.data(), bytes.size()) == bytes.size())
        file.Commit();
    else
        file.Cancel();
    return file.Result();
}

bool SafeSave::Remove(const QString &path)
{
    return !SaveFaults::Fails(SaveFaults::Step::Remove) && QFile::remove(path);
}

bool SafeSave::Rename(const QString &from, const QString &to)
{
    return !SaveFaults::Fails(SaveFaults::Step::Rename) && !QFileInfo::exists(to)
        && QDir().rename(from, to);
}
