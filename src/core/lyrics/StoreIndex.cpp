#include "lyrics/StoreIndex.h"

#include "lyrics/TextStore.h"
#include "util/Cp1252.h"

#include <QFile>
#include <QHash>

#include <filesystem>
#include <system_error>

namespace {

struct Range
{
    qint64 headerBegin;
    qint64 end;
};

struct Stamp
{
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const Stamp &) const = default;
};

struct Index
{
    Stamp stamp;
    QHash<QString, Range> sections;
};

QHash<QString, Index> &Indexes()
{
    static QHash<QString, Index> indexes;
    return indexes;
}

std::optional<Stamp> StampOf(const QString &path)
{
    const std::filesystem::path file(path.toStdU16String());
    std::error_code error;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return stamp;
}

std::optional<Index> Build(const QString &path, const Stamp &stamp)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Index index;
    index.stamp = stamp;
    const auto record = [&index](const TextStore::Section &section) {
        if (!section.name.isEmpty() && !index.sections.contains(section.name))
            index.sections.insert(section.name, { section.headerBegin, section.end });
    };
    // Mapping spares a copy of the whole store; a file system without mapping is read instead.
    const qint64 size = file.size();
    if (uchar *mapped = size > 0 ? file.map(0, size) : nullptr) {
        TextStore::ForEachSection(QByteArrayView(mapped, size), record);
        file.unmap(mapped);
    } else {
        TextStore::ForEachSection(file.readAll(), record);
    }
    return index;
}

const Index *Current(const QString &path, bool rebuild)
{
    const std::optional<Stamp> stamp = StampOf(path);
    auto &indexes = Indexes();
    if (!stamp) {
        indexes.remove(path);
        return nullptr;
    }
    const auto found = indexes.constFind(path);
    if (!rebuild && found != indexes.constEnd() && found->stamp == *stamp)
        return &*found;
    std::optional<Index> index = Build(path, *stamp);
    if (!index) {
        indexes.remove(path);
        return nullptr;
    }
    return &*indexes.insert(path, std::move(*index));
}

enum class Read { Found, Stale };

// Reads the section at range and checks that its header still carries name.
Read ReadSection(const QString &path, const Range &range, const QString &name, QByteArray &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(range.headerBegin))
        return Read::Stale;
    const QByteArray bytes = file.read(range.end - range.headerBegin);
    qsizetype headerEnd = 0;
    while (headerEnd < bytes.size() && bytes[headerEnd] != '\r' && bytes[headerEnd] != '\n')
        ++headerEnd;
    const QByteArrayView header = QByteArrayView(bytes).first(headerEnd);
    if (bytes.size() != range.end - range.headerBegin || !TextStore::IsHeader(header)
        || TextStore::SectionName(Cp1252::decode(header)) != name)
        return Read::Stale;
    if (headerEnd < bytes.size() && bytes[headerEnd] == '\r')
        ++headerEnd;
    if (headerEnd < bytes.size() && bytes[headerEnd] == '\n')
        ++headerEnd;
    lines = bytes.sliced(headerEnd);
    return Read::Found;
}

} // namespace

std::optional<QByteArray> StoreIndex::FindSection(const QString &storePath, const QString &name)
{
    for (bool rebuild : { false, true }) {
        const Index *index = Current(storePath, rebuild);
        if (!index)
            return std::nullopt;
        const auto range = index->sections.constFind(name);
        if (range == index->sections.constEnd())
            return std::nullopt;
        QByteArray lines;
        if (ReadSection(storePath, *range, name, lines) == Read::Found)
            return lines;
    }
    return std::nullopt;
}

void StoreIndex::Forget(const QString &storePath)
{
    Indexes().remove(storePath);
}

void StoreIndex::ForgetAll()
{
    Indexes().clear();
}
