#include "settings/Folders.h"

#include "util/LogicalPath.h"

Folders::Folders(const QString &drive)
    : m_drive(drive)
{ }

QString Folders::RootFolder() const
{
    return m_cache->Child(m_drive, QStringLiteral("Oreun"));
}

QString Folders::DataFolder() const
{
    return m_cache->Child(RootFolder(), DataFolderName(m_code));
}

QString Folders::TextFolder() const
{
    return m_cache->Child(RootFolder(), TextFolderName(m_code));
}

QString Folders::LogicalDataFolder() const
{
    return QStringLiteral("\\Oreun\\") + DataFolderName(m_code);
}

QString Folders::LogicalTextFolder() const
{
    return QStringLiteral("\\Oreun\\") + TextFolderName(m_code);
}

QString Folders::DataFile(const QString &baseName) const
{
    return DataFolderFile(baseName + u'.' + m_code);
}

QString Folders::DataFolderFile(const QString &fileName) const
{
    return m_cache->Child(DataFolder(), fileName);
}

QString Folders::RootFile(const QString &fileName) const
{
    return m_cache->Child(RootFolder(), fileName);
}

QString Folders::ToLocal(const QString &logical) const
{
    return LogicalPath::ToLocal(*m_cache, m_drive, logical);
}

QString Folders::DataFolderName(const QString &code)
{
    return QStringLiteral("Korvelin.") + code;
}

QString Folders::TextFolderName(const QString &code)
{
    return QStringLiteral("Kvl-Txt.") + code;
}

bool Folders::IsPlainCode(const QString &code)
{
    for (const QChar c : code) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'.' || c.isNull())
            return false;
    }
    return true;
}
