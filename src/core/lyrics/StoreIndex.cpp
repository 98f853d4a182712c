/*
 * Reads one section of a text store without going through the whole store. Build indexes the byte
 * range of each named section, and the session's FolderCache keeps that index per store.
 * FindSection looks the name up, and ReadSection reads just that range and checks its header. A
 * failed check leads to one more try with reread set.
 */
#include "lyrics/StoreIndex.h"

#include "lyrics/TextStore.h"
#include "util/Cp1252.h"
#include "util/FolderCache.h"

#include <QFile>

namespace {

using Range = FolderCache::Range;

std::optional<FolderCache::Sections> Build(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FolderCache::Sections sections;
    const auto record = [&sections](const TextStore::Section &section) {
        // Sections without a "\PR" name are skipped, and a repeated name keeps its first range, as
        // a reading from the start would. The range starts at the header so that ReadSection can
        // check it.
        if (!section.name.isEmpty() && !sections.contains(section.name))
            sections.insert(section.name, { section.headerBegin, section.end });
    };
    // Mapping spares a copy of the whole store; a file system without mapping is read instead.
    const qint64 size = file.size();
    if (uchar *mapped = size > 0 ? file.map(0, size) : nullptr) {
        TextStore::ForEachSection(QByteArrayView(mapped, size), record);
        file.unmap(mapped);
    } else {
        TextStore::ForEachSection(file.readAll(), record);
    }
    return sections;
}

enum class Read { Found, Stale };

// Reads the section at range and checks that its header still carries name.
Read ReadSection(const QString &path, const Range &range, const QString &name, QByteArray &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(range.begin))
        return Read::Stale;
    const QByteArray bytes = file.read(range.end - range.begin);
    qsizetype headerEnd = 0;
    while (headerEnd < bytes.size() && bytes[headerEnd] != '\r' && bytes[headerEnd] != '\n')
        ++headerEnd;
    const QByteArrayView header = QByteArrayView(bytes).first(headerEnd);
    // A short read (the file shrank), a line that is no longer a header, or another name all mean
    // the index no longer fits the file.
    if (bytes.size() != range.end - range.begin || !TextStore::IsHeader(header)
        || TextStore::SectionName(Cp1252::decode(header)) != name)
        return Read::Stale;
    // Skips one CR, one LF or one CR LF after the header, so the returned bytes start at the first
    // lyrics line.
    if (headerEnd < bytes.size() && bytes[headerEnd] == '\r')
        ++headerEnd;
    if (headerEnd < bytes.size() && bytes[headerEnd] == '\n')
        ++headerEnd;
    lines = bytes.sliced(headerEnd);
    return Read::Found;
}

} // namespace

std::optional<QByteArray> StoreIndex::FindSection(
    FolderCache &cache, const QString &storePath, const QString &name)
{
    // The first pass uses the cached index and the second sets reread. Only a stale read leads to
    // the second pass; a missing store or an unknown name ends the search at once.
    for (bool reread : { false, true }) {
        const FolderCache::Sections *sections = cache.SectionsOf(storePath, Build, reread);
        if (!sections)
            return std::nullopt;
        const auto range = sections->constFind(name);
        if (range == sections->constEnd())
            return std::nullopt;
        QByteArray lines;
        if (ReadSection(storePath, *range, name, lines) == Read::Found)
            return lines;
    }
    return std::nullopt;
}
