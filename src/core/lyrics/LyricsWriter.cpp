#include "lyrics/LyricsWriter.h"

#include "lyrics/LyricsFiles.h"
#include "settings/Folders.h"
#include "util/Cp1252.h"
#include "util/FolderCache.h"
#include "util/TextFile.h"

#include <QFileInfo>

namespace {

// The typed text's lines, whatever ends the text box gave them.
QStringList TypedLines(QString text)
{
    // CR LF must become a single "\n" first; otherwise the loop below would turn it into two
    // breaks and leave an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : text) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
        else if (c == u'©')
            c = u' ';
    }
    return text.split(u'\n');
}

} // namespace

QByteArray LyricsWriter::FileBytes(const QString &typedText, const QStringList &copyrightBlock)
{
    QByteArray bytes;
    // Empty typed text adds no line at all; with a block, the file then starts with an empty line
    // before it.
    if (!typedText.isEmpty())
        bytes = Cp1252::encode(TypedLines(typedText).join(QStringLiteral("\r\n")));
    if (!copyrightBlock.isEmpty())
        bytes += "\r\n" + TextFile::JoinLines(copyrightBlock);
    return bytes;
}

bool LyricsWriter::Write(const Folders &folders, const QString &path, const QString &typedText,
    const QStringList &copyrightBlock)
{
    const QString local = LyricsFiles::LocalFile(folders, path);
    // With no local file for this path, nothing is written or deleted.
    if (local.isEmpty())
        return false;
    bool written;
    {
        const QFileInfo file(local);
        FolderCache::OwnChange change(folders.Cache(), file.path());
        change.Added(file.fileName());
        written = TextFile::WriteBytes(local, FileBytes(typedText, copyrightBlock));
    }
    LyricsFiles::DeleteIfEmpty(folders, path);
    return written;
}
