#include "FixtureDrive.h"

#include "records/GestionRecord.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>

FixtureDrive::FixtureDrive(const QString &code)
    : m_code(code)
{
    QDir().mkpath(DataFolder());
    QDir().mkpath(TextFolder());
    SetSupplier(QStringLiteral("Fournisseur d'essai"));
}

QString FixtureDrive::DataFolder() const
{
    return m_dir.path() + QStringLiteral("/Oreun/Korvelin.") + m_code;
}

QString FixtureDrive::TextFolder() const
{
    return m_dir.path() + QStringLiteral("/Oreun/Kvl-Txt.") + m_code;
}

QString FixtureDrive::DataFile(const QString &baseName) const
{
    return DataFolder() + u'/' + baseName + u'.' + m_code;
}

void FixtureDrive::SetSupplier(const QString &name)
{
    GestionRecord general;
    general.SupplierName = name;
    QFile file(DataFile(QStringLiteral("KVG-GEST")));
    file.open(QIODevice::WriteOnly);
    file.write(general.ToBytes());
}

int FixtureDrive::Append(const QString &baseName, const QByteArray &record)
{
    QFile file(DataFile(baseName));
    file.open(QIODevice::Append);
    file.write(record);
    return int(file.size() / record.size());
}

void FixtureDrive::AppendRaw(const QString &baseName, const QByteArray &bytes)
{
    QFile file(DataFile(baseName));
    file.open(QIODevice::Append);
    file.write(bytes);
}

int FixtureDrive::AddSong(const ChantRecord &song)
{
    // A song without a text number gets its record number, as publisher songs have.
    ChantRecord numbered = song;
    if (numbered.TextNumber == 0)
        numbered.TextNumber
            = qint16(QFile(DataFile(QStringLiteral("KVL-CHT"))).size() / ChantRecord::kLength + 1);
    return Append(QStringLiteral("KVL-CHT"), numbered.ToBytes());
}

int FixtureDrive::AddSongbook(
    const QString &name, const QString &abbreviation, bool inUse, const QString &publisher)
{
    RecueilRecord r;
    r.NomRecueil = name;
    r.NomEditeur = publisher;
    r.NomAbregeDuRecueil = abbreviation;
    r.InUse = inUse ? QStringLiteral("O") : QStringLiteral("N");
    return Append(QStringLiteral("KVL-REC"), r.ToBytes());
}

int FixtureDrive::AddLink(int songbook, int song, int numberInSongbook)
{
    ChantRecueilLink link;
    link.Songbook = qint16(songbook);
    link.Song = qint16(song);
    link.NumberInSongbook = qint16(numberInSongbook);
    return Append(QStringLiteral("KVL-CREC"), link.ToBytes());
}

int FixtureDrive::AddAdministrator(const AdminRecord &admin)
{
    return Append(QStringLiteral("KVG-ADMT"), admin.ToBytes());
}

void FixtureDrive::WriteText(const QString &path, const QStringList &lines)
{
    TextFile::WriteLines(path, lines);
}

ChantRecord FixtureDrive::Song(const QString &title, const QString &author, const QString &key)
{
    ChantRecord song;
    song.Titre1 = title;
    song.Auteur1 = author;
    song.Cle = key;
    song.SeriesLetter = QStringLiteral("G");
    return song;
}

std::unique_ptr<Session> FixtureDrive::Open(FileResult *opened)
{
    auto session = std::make_unique<Session>(Drive());
    Session::StartOptions options;
    options.documentsFolder = Drive();
    options.code = m_code;
    const Session::StartResult started = session->Start(options);
    if (opened)
        *opened = started.opened;
    return session;
}
