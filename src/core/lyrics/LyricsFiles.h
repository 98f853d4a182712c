#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Folders;
struct ChantRecord;

// The lyrics file of a song: one windows-1252 text in the text folder, named "PR" + the series
// letter + the text number + ".TXT". Paths are handled in their logical Windows form
// ("\Oreun\Kvl-Txt.RVX\PRG12.TXT"), the form stores keep in their headers; LocalFile maps one to
// the file of this machine, case-insensitively ("Kvl-Txt.RVX" may be "KVL-TXT.RVX" on disk).
//
// A missing lyrics file is restored from the text stores the moment it is needed: the local
// stores first (KVL-2CPR for a user song "PRS…", KVL-1CPR otherwise), then, for a publisher song
// only, the publisher's KVG-CPR. An existing file, even an empty one, is never touched: a file
// edited since the last packing wins over its store section.
class LyricsFiles
{
public:
    // Folders::LogicalTextFolder() + "\PR" + SeriesLetter + TextNumber ("#####") + ".TXT".
    static QString LyricsFilePath(const Folders &folders, const ChantRecord &song);
    // The local file of a logical lyrics path, found whatever the case of its name; empty when
    // the path lies outside the root folder or its name is not a plain "PR…TXT" file name.
    static QString LocalFile(const Folders &folders, const QString &path);
    // Upper-cases path (the caller's copy too) and restores its file from the first store
    // section of its name when the file is missing. Returns the local file for the caller to
    // open (it may still be missing); empty when the path cannot name a file of this drive.
    // When a store holds the text but the file cannot be written (read-only folder, full
    // disk), the section's lines are handed to unwritten, so that the reader can still show
    // them; no partly written file is left behind.
    static QString EnsureLyricsFile(
        const Folders &folders, QString &path, QByteArray *unwritten = nullptr);
    // Deletes the file of path when it exists with length 0, so that no empty lyrics file stays
    // behind a reader (a missing file stays missing).
    static void DeleteIfEmpty(const Folders &folders, const QString &path);
    // Replaces the whole file atomically (the lyrics editor's save): a crash leaves the old text
    // or the new one, never half a file, which would then hide the store's text.
    static bool WriteLyricsFile(
        const Folders &folders, const QString &path, const QStringList &lines);

private:
    // Creates a missing lyrics file from store lines, atomically, never replacing a file that
    // appeared meanwhile.
    static bool RestoreFile(const QString &localFile, const QByteArray &lines);
};
