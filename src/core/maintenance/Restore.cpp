#include "maintenance/Restore.h"

#include "records/DataFile.h"
#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/CaseInsensitivePath.h"
#include "util/Progress.h"
#include "util/SafeSave.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The files an opened database always has, besides the general record file.
const char *const kRequired[] = { "KVG-ADMT", "KVL-CHT", "KVL-REC", "KVL-CREC", "KVL-THM",
    "KVL-LST", "KVG-CPR", "KVL-1CPR", "KVL-2CPR" };
// The files built from the others.
const DataFile kDerived[]
    = { DataFile::Cadm, DataFile::Oadm, DataFile::Tit, DataFile::Ocht, DataFile::Ocle };
// The publisher's files as delivered, with the layouts of the local ones.
const std::pair<const char *, int> kDelivered[]
    = { { "KVG-CHT", 303 }, { "KVG-REC", 66 }, { "KVG-CREC", 6 } };

QString Sentence(const QString &verdict, const QString &reason)
{
    if (reason.isEmpty())
        return verdict;
    return verdict + u'\n' + reason.at(0).toUpper() + reason.mid(1) + u'.';
}

// A name that can only mean a file of the staging folder itself, on Windows too (where "NUL" or
// "COM1.TXT" would name a device, whatever the folder).
bool IsPlainName(const QString &name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    static const QRegularExpression kDevice(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    return !kDevice.match(name.section(u'.', 0, 0).trimmed()).hasMatch();
}

QString Quoted(const QString &name)
{
    return QStringLiteral("« ") + name + QStringLiteral(" »");
}

} // namespace

Restore::Restore(const Folders &folders, Progress &progress)
    : swap(folders)
    , m_folders(folders)
    , m_progress(progress)
{ }

QString Restore::SuccessMessage()
{
    return QStringLiteral("Restauration effectuée avec succès");
}

QString Restore::InvalidMessage()
{
    return QStringLiteral("Fichier de sauvegarde non valide");
}

QString Restore::FailedMessage()
{
    return QStringLiteral("La restauration a échoué ; la base de données n'a pas été modifiée.");
}

QString Restore::Name(const char *baseName) const
{
    return QString::fromLatin1(baseName) + u'.' + m_folders.FolderCode();
}

RestoreResult Restore::Run(const QString &archivePath)
{
    m_progress.SetBusy(true);
    m_progress.Show(0);
    RestoreResult result = Stage(archivePath);
    if (result.status == RestoreResult::Status::Done) {
        DropDerivedFiles(swap.StagingFolder());
        const SwapResult swapped = swap.Swap();
        if (swapped.ok)
            result = { RestoreResult::Status::Done, SuccessMessage() };
        else
            result = { RestoreResult::Status::Failed, Sentence(FailedMessage(), swapped.reason) };
    }
    m_progress.Hide();
    m_progress.SetBusy(false);
    return result;
}

RestoreResult Restore::Stage(const QString &archivePath)
{
    // Closed again before the swap: Windows renames no folder holding an open file, and the
    // archive may lie in the data folder.
    ZipArchive archive;
    if (!archive.Open(archivePath))
        return { RestoreResult::Status::Invalid, Sentence(InvalidMessage(), archive.Reason()) };
    const QString refusal = CheckEntries(archive);
    if (!refusal.isEmpty())
        return { RestoreResult::Status::Invalid, Sentence(InvalidMessage(), refusal) };
    QString reason;
    if (!swap.PrepareStaging(&reason))
        return { RestoreResult::Status::Failed, Sentence(FailedMessage(), reason) };
    RestoreResult result;
    if (!Extract(archive, swap.StagingFolder(), result))
        swap.DiscardStaging();
    return result;
}

QString Restore::CheckEntries(const ZipArchive &archive) const
{
    QHash<QString, const ZipArchive::Entry *> byName; // upper case
    for (const ZipArchive::Entry &entry : archive.Entries()) {
        if (!IsPlainName(entry.name))
            return QStringLiteral("l'entrée ") + Quoted(entry.name)
                + QStringLiteral(" n'est pas un simple nom de fichier");
        if (!entry.isFile)
            return QStringLiteral("l'entrée ") + Quoted(entry.name)
                + QStringLiteral(" n'est pas un fichier");
        if (entry.encrypted)
            return QStringLiteral("l'entrée ") + Quoted(entry.name)
                + QStringLiteral(" est chiffrée");
        const ZipArchive::Entry *&known = byName[AnsiCase::upper(entry.name)];
        if (known)
            return QStringLiteral("les entrées ") + Quoted(known->name) + QStringLiteral(" et ")
                + Quoted(entry.name) + QStringLiteral(" ne diffèrent que par la casse");
        known = &entry;
    }
    if (!byName.contains(AnsiCase::upper(Name("KVG-GEST"))))
        return QStringLiteral("ce n'est pas une sauvegarde du dossier ") + m_folders.FolderCode();
    for (const char *required : kRequired) {
        if (!byName.contains(AnsiCase::upper(Name(required))))
            return QStringLiteral("il manque le fichier ") + Name(required);
    }
    return {};
}

bool Restore::Extract(ZipArchive &archive, const QString &staging, RestoreResult &result)
{
    // Record lengths of the record files, by upper-case name.
    QHash<QString, int> recordLengths;
    for (int handle = 1; handle <= 35; ++handle) {
        if (const DataFileInfo *info = InfoOfHandle(handle))
            recordLengths.insert(AnsiCase::upper(Name(info->baseName)), info->recordLength);
    }
    for (const auto &[baseName, length] : kDelivered)
        recordLengths.insert(AnsiCase::upper(Name(baseName)), length);

    const QList<ZipArchive::Entry> &entries = archive.Entries();
    qint64 total = 0;
    for (const ZipArchive::Entry &entry : entries)
        total += entry.size;
    qint64 done = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QString &name = entries[i].name;
        const QString path = staging + u'/' + name;
        SafeSave out(path);
        if (!out.Open()) {
            result = { RestoreResult::Status::Failed,
                Sentence(FailedMessage(),
                    QStringLiteral("impossible d'écrire ") + QDir::toNativeSeparators(path)
                        + QStringLiteral(" : ") + out.Reason()) };
            return false;
        }
        std::unique_ptr<QIODevice> wrapped = wrapExtracted ? wrapExtracted(out) : nullptr;
        QIODevice &target = wrapped ? *wrapped : static_cast<QIODevice &>(out);
        qint64 size = 0;
        QString writeError;
        const bool read = archive.Read(i, [&](QByteArrayView block) {
            if (target.write(block.data(), block.size()) != block.size()) {
                writeError = target.errorString();
                return false;
            }
            size += block.size();
            m_progress.Show(total > 0 ? int((done + size) * 100 / total) : 100);
            return true;
        });
        wrapped.reset();
        if (!writeError.isEmpty() || (read && !out.Commit())) {
            result = { RestoreResult::Status::Failed,
                Sentence(FailedMessage(),
                    QStringLiteral("impossible d'écrire ") + QDir::toNativeSeparators(path)
                        + QStringLiteral(" : ")
                        + (writeError.isEmpty() ? out.Reason() : writeError)) };
            return false;
        }
        if (!read) {
            result
                = { RestoreResult::Status::Invalid, Sentence(InvalidMessage(), archive.Reason()) };
            return false;
        }
        const int length = recordLengths.value(AnsiCase::upper(name), 1);
        if (size % length != 0) {
            result = { RestoreResult::Status::Invalid,
                Sentence(InvalidMessage(),
                    QStringLiteral("le fichier ") + name
                        + QStringLiteral(" ne contient pas un nombre entier d'enregistrements")) };
            return false;
        }
        done += size;
    }
    return true;
}

void Restore::DropDerivedFiles(const QString &staging) const
{
    for (DataFile handle : kDerived)
        QFile::remove(CaseInsensitivePath::Child(staging, Name(InfoOf(handle).baseName)));
}
