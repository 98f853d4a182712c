#include "collections/ThemeMarks.h"

#include "records/Database.h"
#include "records/RecordFile.h"
#include "settings/Folders.h"

#include <QDir>

ThemeMarks::ThemeMarks(Database &db, int theme)
    : m_file(db.OpenThemeMarks(theme))
{
    if (!m_file)
        return;
    m_theme = theme;
    m_songCount = db.Counts().SongCount;
    m_path = m_file->Path();
    if (m_file->IsOpen())
        m_bytes = m_file->ReadFirst(m_songCount);
}

ThemeMarks::~ThemeMarks() = default;

bool ThemeMarks::Has(int song) const
{
    return song >= 1 && song <= m_bytes.size() && m_bytes[song - 1] == 'O';
}

bool ThemeMarks::Set(int song, bool in)
{
    if (!m_file || song < 1 || song > m_songCount)
        return false;
    // A byte other than "O" already leaves the song out: only a change of membership writes.
    if (Has(song) == in)
        return true;
    const char mark = in ? 'O' : 'N';
    if (song > m_bytes.size() || !m_file->Write(song, QByteArrayView(&mark, 1)))
        return false;
    m_bytes[song - 1] = mark;
    return true;
}

bool ThemeMarks::Clear()
{
    if (!m_file)
        return false;
    qsizetype first = 0;
    while (first < m_bytes.size() && m_bytes[first] == 'N')
        ++first;
    qsizetype last = m_bytes.size();
    while (last > first && m_bytes[last - 1] == 'N')
        --last;
    if (first == last)
        return true;
    const QByteArray run(last - first, 'N');
    if (!m_file->WriteRun(first + 1, run))
        return false;
    m_bytes.replace(first, run.size(), run);
    return true;
}

QString ThemeMarks::Failure() const
{
    return WriteFailure(m_path);
}

QString ThemeMarks::WriteFailure(const QString &path)
{
    return QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(path);
}
