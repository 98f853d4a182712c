/*
 * Locates, inspects and creates the concordance file and supplies the French texts shown before
 * and after a rebuild.
 */
#include "search/ConcordanceFile.h"

#include "settings/Folders.h"
#include "util/FileResult.h"
#include "util/FolderCache.h"
#include "util/TextFile.h"

#include <QFileInfo>

QString ConcordanceFile::Path(const Folders &folders)
{
    // The name is "KVL_CCDC." followed by the folder code, resolved against the text folder
    // through the folder cache.
    return folders.Cache().Child(
        folders.TextFolder(), QStringLiteral("KVL_CCDC.") + folders.FolderCode());
}

ConcordanceFile::State ConcordanceFile::StateOf(const Folders &folders)
{
    const QFileInfo file(Path(folders));
    if (!file.exists())
        return State::Missing;
    // A file that exists with zero bytes counts as Empty, not Built.
    return file.size() > 0 ? State::Built : State::Empty;
}

void ConcordanceFile::CreateIfMissing(const Folders &folders)
{
    const QString path = Path(folders);
    const QFileInfo file(path);
    FolderCache::OwnChange change(folders.Cache(), file.path());
    // The cache hears of the file only when it was missing and was created; an existing file is
    // left untouched.
    if (!file.exists() && TextFile::CreateIfMissing(path))
        change.Added(file.fileName());
}

QString ConcordanceFile::RebuildQuestion()
{
    return QStringLiteral("Voulez-vous mettre à jour le fichier de concordance ?\r\n"
                          "(Opération qui peut être fort longue)");
}

QString ConcordanceFile::RebuildFailedMessage(const FileResult &result)
{
    // The fixed sentence ends in a line break, so the result's own message follows on its own
    // line.
    return QStringLiteral("Le fichier de concordance n'a pas été mis à jour : "
                          "l'ancien fichier est conservé.\n")
        + result.Message();
}
