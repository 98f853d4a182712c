#include "platform/InstalledFonts.h"

#include <QFontDatabase>
#include <QFontInfo>

bool InstalledFonts::IsInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    if (family.trimmed().isEmpty())
        return false;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    bool installed = QFontDatabase::hasFamily(family);
    if (!installed) {
        // A substitute other than the one every unknown name gets is a deliberate alias.
        const QString resolved = QFontInfo(QFont(family)).family();
        installed = resolved.compare(FallbackFamily(), Qt::CaseInsensitive) != 0;
    }
    known.insert(family, installed);
    return installed;
}

QFont InstalledFonts::Or(const QString &family, const QFont &fallback)
{
    if (!IsInstalled(family))
        return fallback;
    QFont font(fallback);
    font.setFamilies({ family });
    return font;
}

QString InstalledFonts::FallbackFamily()
{
    static const QString fallback
        = QFontInfo(QFont(QStringLiteral("No Such Font Cantrelo 7f3a"))).family();
    return fallback;
}
