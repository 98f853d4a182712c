#include "maintenance/FolderSwap.h"

#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/CaseInsensitivePath.h"
#include "util/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

bool IsFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool Rename(const QString &from, const QString &to)
{
    return SafeSave::Rename(from, to);
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FolderSwap::FolderSwap(const Folders &folders)
    : FolderSwap(folders.RootFolder(), folders.FolderCode())
{ }

FolderSwap::FolderSwap(const QString &rootFolder, const QString &code)
    : m_root(rootFolder)
    , m_code(code)
{ }

QString FolderSwap::Child(const QString &dir, const QString &name) const
{
    return CaseInsensitivePath::Child(dir, name);
}

QString FolderSwap::StagingFolder() const
{
    return Child(m_root, QStringLiteral("Cantrelo-") + m_code + QStringLiteral(".nouveau"));
}

QString FolderSwap::SafetyFolder() const
{
    return Child(m_root, QStringLiteral("Cantrelo-") + m_code + QStringLiteral(".ancien"));
}

QString FolderSwap::DataFolder() const
{
    return Child(m_root, Folders::DataFolderName(m_code));
}

QString FolderSwap::TextFolder() const
{
    return Child(m_root, Folders::TextFolderName(m_code));
}

bool FolderSwap::PrepareStaging(QString *reason)
{
    DiscardStaging();
    const QString staging = StagingFolder();
    if (QDir().mkdir(staging))
        return true;
    if (reason)
        *reason = QStringLiteral("impossible de créer le dossier ") + Native(staging);
    return false;
}

void FolderSwap::DiscardStaging()
{
    const QString staging = StagingFolder();
    if (IsFolder(staging))
        QDir(staging).removeRecursively();
    else
        QFile::remove(staging);
}

bool FolderSwap::Step(SwapStep step, const std::function<bool()> &action) const
{
    return !(failAt && failAt(step)) && action();
}

bool FolderSwap::Proceed(SwapStep step) const
{
    return !proceed || proceed(step);
}

SwapResult FolderSwap::Swap()
{
    const QString safety = SafetyFolder();
    const QString staging = StagingFolder();
    const QString data = DataFolder();
    const QString text = TextFolder();
    const auto aside
        = [&](const QString &folder) { return safety + u'/' + QFileInfo(folder).fileName(); };
    // A safety folder still there holds a database set aside by an earlier swap (the start
    // mends those): it is never mixed up with this one.
    if (QFileInfo::exists(safety)) {
        DiscardStaging();
        return { false,
            QStringLiteral("le dossier ") + Native(safety) + QStringLiteral(" existe") };
    }
    if (!IsFolder(staging))
        return Failure(QStringLiteral("le dossier ") + Native(staging) + QStringLiteral(" manque"));

    if (!Step(SwapStep::SafetyMade, [&] { return QDir().mkdir(safety); }))
        return Failure(QStringLiteral("impossible de créer le dossier ") + Native(safety));
    if (!Proceed(SwapStep::SafetyMade))
        return { false, {} };
    if (IsFolder(data) && !Step(SwapStep::DataSetAside, [&] { return Rename(data, aside(data)); }))
        return Failure(QStringLiteral("impossible de déplacer le dossier ") + Native(data));
    if (!Proceed(SwapStep::DataSetAside))
        return { false, {} };
    if (!keepTextFolder && IsFolder(text)
        && !Step(SwapStep::TextSetAside, [&] { return Rename(text, aside(text)); }))
        return Failure(QStringLiteral("impossible de déplacer le dossier ") + Native(text));
    if (!Proceed(SwapStep::TextSetAside))
        return { false, {} };
    if (!Step(SwapStep::StagingInPlace, [&] { return Rename(staging, data); }))
        return Failure(QStringLiteral("impossible de renommer le dossier ") + Native(staging));
    if (!Proceed(SwapStep::StagingInPlace))
        return { false, {} };
    if (!keepTextFolder && !Step(SwapStep::TextMade, [&] { return QDir().mkdir(text); })) {
        // The new data folder goes back to staging, so that undoing finds the state it knows.
        QDir().rename(data, staging);
        return Failure(QStringLiteral("impossible de créer le dossier ") + Native(text));
    }
    if (!Proceed(SwapStep::TextMade))
        return { false, {} };
    // A safety folder that cannot be deleted now is deleted by the next start.
    QDir(safety).removeRecursively();
    return {};
}

SwapResult FolderSwap::Failure(const QString &reason)
{
    Undo();
    return { false, reason };
}

void FolderSwap::Undo()
{
    const QString safety = SafetyFolder();
    if (IsFolder(safety)) {
        const QString dataName = AnsiCase::upper(Folders::DataFolderName(m_code));
        const QString textName = AnsiCase::upper(Folders::TextFolderName(m_code));
        const QStringList held = QDir(safety).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : held) {
            const QString upper = AnsiCase::upper(name);
            if (upper != dataName && upper != textName)
                continue;
            const QString back = upper == dataName ? DataFolder() : TextFolder();
            // An empty folder in the way (the text folder of step 5) gives way to the old one;
            // one with content stays where it is, and so does the safety copy then.
            if (IsFolder(back))
                QDir().rmdir(back);
            Rename(safety + u'/' + name, QFileInfo::exists(back) ? back : m_root + u'/' + name);
        }
        QDir().rmdir(safety);
    }
    const QString staging = StagingFolder();
    if (IsFolder(staging) && !QFileInfo::exists(safety))
        QDir(staging).removeRecursively();
}

void FolderSwap::Finish()
{
    if (!IsFolder(TextFolder()))
        QDir().mkdir(m_root + u'/' + Folders::TextFolderName(m_code));
    QDir(SafetyFolder()).removeRecursively();
}

void FolderSwap::Recover()
{
    const bool safety = IsFolder(SafetyFolder());
    const bool staging = IsFolder(StagingFolder());
    if (safety && !staging && IsFolder(DataFolder()))
        Finish();
    else if (safety)
        Undo();
    else if (staging)
        DiscardStaging();
}

void FolderSwap::RecoverAll(const QString &rootFolder)
{
    static const QRegularExpression kLeftover(QStringLiteral("^Cantrelo-(.+)\\.(nouveau|ancien)$"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> done;
    const QStringList names
        = QDir(rootFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = kLeftover.match(name);
        if (!match.hasMatch())
            continue;
        const QString code = match.captured(1);
        if (!Folders::IsPlainCode(code) || done.contains(AnsiCase::upper(code)))
            continue;
        done.insert(AnsiCase::upper(code));
        FolderSwap(rootFolder, code).Recover();
    }
}
