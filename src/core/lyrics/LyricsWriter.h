#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Folders;

// Writes a lyrics file from the text the user typed, for the song manager and the lyrics editor.
// The text is written as typed, its lines separated by CR LF with none after the last, except
// that every "©" becomes a blank: the lyrics can never hold a line that would start a copyright
// block. The block, when given, follows on lines of its own, each ended by CR LF.
class LyricsWriter
{
public:
    static QByteArray FileBytes(const QString &typedText, const QStringList &copyrightBlock);
    // Replaces the file of a logical lyrics path as a whole (a crash leaves the old text or the
    // new one), then removes it when it came out empty. False when nothing could be written.
    static bool Write(const Folders &folders, const QString &path, const QString &typedText,
        const QStringList &copyrightBlock);
};
