#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

class Folders;

// A text store: many lyrics files in one windows-1252 text file. A section starts with a header
// line "$$" + the logical path of the file it holds ("$$\Oreun\Kvl-Txt.RVX\PRG12.TXT"); its
// lines run to the next header or the end. A section is known by the part of its header after
// the first "\PR" (its name, "PRG12.TXT"). Lines before the first header belong to no section.
//
// Store content is outside input: a name only ever selects a file of the text folder, and only
// when it is a plain "PR…TXT" file name (see IsSafeFileName).
class TextStore
{
public:
    // The publisher's store, the local store of publisher texts, the store of the user's songs.
    static constexpr const char *kPublisherStore = "KVG-CPR";
    static constexpr const char *kLocalStore = "KVL-1CPR";
    static constexpr const char *kUserStore = "KVL-2CPR";

    struct Section
    {
        QByteArray header; // the header line as written, without its line end
        QString name; // upper-cased name, empty when the header has no "\PR"
        qsizetype headerBegin = 0;
        qsizetype begin = 0; // first byte after the header's line end
        qsizetype end = 0; // first byte of the next header, or the end of the store
    };

    explicit TextStore(QByteArray bytes);

    static QString PathOf(const Folders &folders, const char *store);
    // Section name of a path or header: the part after its first "\PR", upper-cased; empty when
    // it has none.
    static QString SectionName(QStringView pathOrHeader);
    static bool IsHeader(QByteArrayView line) { return line.startsWith("$$"); }
    // "PR" + a letter + up to five digits + ".TXT" (the names songs give their texts), and not
    // the device "PRN": a name that stays a plain file of the text folder.
    static bool IsSafeFileName(const QString &name);
    // The lines of bytes, each ended by CR LF whatever its end was (CR LF, LF, CR or none).
    static void AppendLines(QByteArray &out, QByteArrayView bytes);
    // True when a line of bytes starts with "$$": such a text cannot go into a store, where that
    // line would start a section of its own.
    static bool HasHeaderLine(QByteArrayView bytes);

    const QByteArray &Bytes() const { return m_bytes; }
    const std::vector<Section> &Sections() const { return m_sections; }
    QByteArrayView Content(const Section &section) const;

    // Calls visit(line) for each line of bytes, without its line end (CR LF, LF or CR); a last
    // line without an end counts too.
    static void ForEachLine(QByteArrayView bytes, const std::function<void(QByteArrayView)> &visit);
    // Calls visit(section) for each section of bytes, in order, without keeping the bytes.
    static void ForEachSection(
        QByteArrayView bytes, const std::function<void(const Section &)> &visit);

private:
    QByteArray m_bytes;
    std::vector<Section> m_sections;
};
