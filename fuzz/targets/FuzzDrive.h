#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class Database;
class FuzzInput;
class Session;

// The scratch drive every fuzz body writes its files into: one temporary folder per process,
// emptied before each input, holding the root, data and text folders of the code "RVX".
class FuzzDrive
{
public:
    // The drive, emptied and laid out again.
    static FuzzDrive &Reset();

    const QString &Drive() const { return m_drive; }
    QString RootFile(const QString &fileName) const;
    // A file of the data folder: base name + ".RVX".
    QString DataFile(const QString &baseName) const;
    QString DataFolder() const;
    QString TextFolder() const;

    static void Write(const QString &path, const QByteArray &bytes);
    // One part of the input per file of the data folder, in order; an empty part leaves the
    // file missing.
    void WriteDataFiles(FuzzInput &input, const QStringList &baseNames) const;
    // The files of the demo's data folder as WriteDataFiles takes them.
    static QByteArray DemoParts(const QString &demoDrive, const QStringList &baseNames);
    // The bytes of a file, empty when it cannot be read.
    static QByteArray ReadAll(const QString &path);
    static QString DemoDataFile(const QString &demoDrive, const QString &baseName);
    // Starts a session on the drive, as the program starts.
    std::unique_ptr<Session> Open() const;
    // Reads the lyrics of the first songs as the viewer does, restoring them from the stores:
    // a dozen is enough to reach every store and keeps each input quick.
    static void ReadFirstLyrics(Database &db);

private:
    explicit FuzzDrive(const QString &drive);
    void Empty() const;

    QString m_drive;
};
