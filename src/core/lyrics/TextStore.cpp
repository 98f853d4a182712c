/*
 * Parses and handles text stores as raw bytes. LineEnd is the one line splitter, accepting CR LF,
 * LF or CR. ForEachLine, AppendLines and HasHeaderLine walk lines with it, and ForEachSection cuts
 * sections at header lines. The constructor keeps those sections with the bytes so that Content
 * can slice them.
 */
#include "lyrics/TextStore.h"

#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"

namespace {

// End of the line starting at begin (its first line-end byte) and start of the next line.
qsizetype LineEnd(QByteArrayView bytes, qsizetype begin, qsizetype &next)
{
    const qsizetype size = bytes.size();
    qsizetype end = begin;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    next = end;
    if (next < size)
        next += (bytes[next] == '\r' && next + 1 < size && bytes[next + 1] == '\n') ? 2 : 1;
    return end;
}

} // namespace

TextStore::TextStore(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    ForEachSection(m_bytes, [this](const Section &section) { m_sections.push_back(section); });
}

QString TextStore::PathOf(const Folders &folders, const char *store)
{
    return folders.DataFile(QString::fromLatin1(store));
}

QString TextStore::SectionName(QStringView pathOrHeader)
{
    // The match is case-sensitive and takes the first "\PR"; the rest is then upper-cased, so
    // "$$\X\PRg7.txt" gives "PRG7.TXT".
    const qsizetype at = pathOrHeader.indexOf(QStringLiteral("\\PR"));
    if (at < 0)
        return {};
    return AnsiCase::upper(pathOrHeader.mid(at + 1));
}

bool TextStore::IsSafeFileName(const QString &name)
{
    // A song's text number is 16-bit: at most five digits, none at all for text number 0.
    const qsizetype digits = name.size() - 7;
    if (digits < 0 || digits > 5 || !name.startsWith(QStringLiteral("PR"))
        || !name.endsWith(QStringLiteral(".TXT")) || !name[2].isLetter())
        return false;
    for (qsizetype i = 3; i < 3 + digits; ++i) {
        if (name[i] < u'0' || name[i] > u'9')
            return false;
    }
    // Windows opens the printer for "PRN", whatever the extension.
    return digits > 0 || name[2].toUpper() != u'N';
}

void TextStore::AppendLines(QByteArray &out, QByteArrayView bytes)
{
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype next = 0;
        const qsizetype end = LineEnd(bytes, begin, next);
        out.append(bytes.sliced(begin, end - begin));
        out.append("\r\n", 2);
        begin = next;
    }
}

bool TextStore::HasHeaderLine(QByteArrayView bytes)
{
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        // Each line start is tested, the first one included; a "$$" inside a line does not count.
        if (IsHeader(bytes.sliced(begin)))
            return true;
        qsizetype next = 0;
        LineEnd(bytes, begin, next);
        begin = next;
    }
    return false;
}

void TextStore::ForEachLine(QByteArrayView bytes, const std::function<void(QByteArrayView)> &visit)
{
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype next = 0;
        const qsizetype end = LineEnd(bytes, begin, next);
        visit(bytes.sliced(begin, end - begin));
        begin = next;
    }
}

QByteArrayView TextStore::Content(const Section &section) const
{
    return QByteArrayView(m_bytes).sliced(section.begin, section.end - section.begin);
}

void TextStore::ForEachSection(
    QByteArrayView bytes, const std::function<void(const Section &)> &visit)
{
    Section current;
    bool inSection = false;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype next = 0;
        const qsizetype end = LineEnd(bytes, begin, next);
        const QByteArrayView line = bytes.sliced(begin, end - begin);
        if (IsHeader(line)) {
            // A header closes the running section at its own first byte. Lines before the first
            // header are never visited.
            if (inSection) {
                current.end = begin;
                visit(current);
            }
            current = Section {};
            current.header = line.toByteArray();
            current.name = SectionName(Cp1252::decode(line));
            current.headerBegin = begin;
            current.begin = next;
            inSection = true;
        }
        begin = next;
    }
    if (inSection) {
        // The last section runs to the end of the bytes, its trailing line end included.
        current.end = bytes.size();
        visit(current);
    }
}
