#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <memory>

struct ZipArchive::Handle
{
    zip_t *zip = nullptr;
};

namespace {

constexpr zip_uint64_t kBlock = 64 * 1024;

// libzip takes local 8-bit paths.
QByteArray LocalPath(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

QString ReasonOf(int code, const QString &what)
{
    switch (code) {
    case ZIP_ER_NOENT:
        return QStringLiteral("le fichier est introuvable");
    case ZIP_ER_NOZIP:
        return QStringLiteral("ce n'est pas une archive ZIP");
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
        return QStringLiteral("l'archive est incomplète ou endommagée");
    case ZIP_ER_CRC:
        return QStringLiteral("le contenu de ") + what + QStringLiteral(" est altéré");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return what + QStringLiteral(" est chiffré");
    case ZIP_ER_COMPNOTSUPP:
        return what + QStringLiteral(" est compressé d'une manière inconnue");
    default:
        return QStringLiteral("l'archive est illisible");
    }
}

// Plain files only: a folder or a symbolic link has no place in a database folder. Unix
// archivers keep the file type in the high half of the external attributes, DOS ones a folder
// bit in the low byte.
bool IsPlainFile(zip_t *zip, zip_uint64_t index, const char *name)
{
    const QByteArrayView view(name);
    if (view.endsWith('/') || view.endsWith('\\'))
        return false;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    if (system == ZIP_OPSYS_UNIX) {
        const zip_uint32_t type = (attributes >> 16) & 0170000;
        return type == 0 || type == 0100000;
    }
    return (attributes & 0x10) == 0;
}

struct ProgressState
{
    const ZipArchive::ProgressFunction *progress;
    int last = -1;
};

void OnProgress(zip_t *, double done, void *data)
{
    auto *state = static_cast<ProgressState *>(data);
    const int percent = int(done * 100);
    if (percent != state->last) {
        state->last = percent;
        (*state->progress)(percent);
    }
}

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    Close();
}

void ZipArchive::Close()
{
    if (m_handle) {
        zip_discard(m_handle->zip);
        delete m_handle;
        m_handle = nullptr;
    }
    m_entries.clear();
}

bool ZipArchive::Create(const QString &path, const QList<Source> &files, int level,
    const ProgressFunction &progress, QString *reason)
{
    const auto fail = [&](const QString &why) {
        if (reason)
            *reason = QStringLiteral("impossible d'écrire l'archive ")
                + QDir::toNativeSeparators(path) + QStringLiteral(" : ") + why;
        return false;
    };
    // An archive without entries is never written by the library: there would be nothing to
    // check or to restore.
    if (files.isEmpty())
        return fail(QStringLiteral("aucun fichier à archiver"));
    int code = 0;
    zip_t *zip = zip_open(LocalPath(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(why);
    }
    for (const Source &file : files) {
        zip_source_t *source = zip_source_file(zip, LocalPath(file.second).constData(), 0, -1);
        const zip_int64_t index = source
            ? zip_file_add(zip, file.first.toUtf8().constData(), source, ZIP_FL_ENC_GUESS)
            : -1;
        if (index < 0 || zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, level) != 0) {
            if (source && index < 0)
                zip_source_free(source);
            const QString why = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return fail(file.first + QStringLiteral(" : ") + why);
        }
    }
    ProgressState state { &progress };
    if (progress)
        zip_register_progress_callback_with_state(zip, 0.01, OnProgress, nullptr, &state);
    // The library writes a temporary file beside path and renames it only once complete.
    if (zip_close(zip) != 0) {
        const QString why = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        return fail(why);
    }
    return true;
}

bool ZipArchive::Open(const QString &path)
{
    Close();
    m_reason.clear();
    int code = 0;
    zip_t *zip = zip_open(LocalPath(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        m_reason = ReasonOf(code, {});
        return false;
    }
    m_handle = new Handle { zip };
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            m_reason = ReasonOf(ZIP_ER_INCONS, {});
            Close();
            return false;
        }
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
        entry.isFile = IsPlainFile(zip, zip_uint64_t(i), stat.name);
        entry.encrypted
            = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        m_entries.append(entry);
    }
    return true;
}

bool ZipArchive::Read(int index, const Sink &sink)
{
    m_reason.clear();
    if (!m_handle || index < 0 || index >= m_entries.size())
        return false;
    const QString &name = m_entries[index].name;
    zip_file_t *file = zip_fopen_index(m_handle->zip, zip_uint64_t(index), 0);
    if (!file) {
        m_reason = ReasonOf(zip_error_code_zip(zip_get_error(m_handle->zip)), name);
        return false;
    }
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    bool whole = true;
    for (;;) {
        const zip_int64_t read = zip_fread(file, buffer.get(), kBlock);
        if (read < 0) {
            // The checksum is compared when the last byte has been read.
            m_reason = ReasonOf(zip_error_code_zip(zip_file_get_error(file)), name);
            whole = false;
            break;
        }
        if (read == 0)
            break;
        if (!sink(QByteArrayView(buffer.get(), qsizetype(read)))) {
            whole = false;
            break;
        }
    }
    const int closed = zip_fclose(file);
    if (whole && closed != 0) {
        m_reason = ReasonOf(closed, name);
        whole = false;
    }
    return whole;
}
