#include "maintenance/DistributorInfo.h"

#include "util/TextFile.h"

DistributorInfo DistributorInfo::Defaults()
{
    DistributorInfo info;
    info.Copyright = QStringLiteral("© Projet Cantrelo");
    info.Address1 = QStringLiteral("Projet Cantrelo");
    info.Address2 = QStringLiteral("Logiciel de chants pour les églises");
    info.Telephone = QStringLiteral("Téléphone : non communiqué");
    info.Email = QStringLiteral("contact@cantrelo.example");
    info.WebSite = QStringLiteral("https://cantrelo.example/");
    info.ProductPage = info.WebSite;
    return info;
}

DistributorInfo DistributorInfo::Load(const QString &path)
{
    DistributorInfo info = Defaults();
    const auto lines = TextFile::ReadLines(path);
    if (!lines)
        return info;
    const std::pair<const char *, QString *> fields[] = {
        { "copyright", &info.Copyright },
        { "adresse1", &info.Address1 },
        { "adresse2", &info.Address2 },
        { "telephone", &info.Telephone },
        { "courriel", &info.Email },
        { "siteweb", &info.WebSite },
        { "pageproduit", &info.ProductPage },
    };
    for (const QString &line : *lines) {
        const QString trimmed = line.trimmed();
        const qsizetype equals = trimmed.indexOf(u'=');
        if (trimmed.startsWith(u';') || equals <= 0)
            continue;
        const QString key = trimmed.left(equals).trimmed().toLower();
        for (const auto &[name, field] : fields) {
            if (key == QLatin1String(name))
                *field = trimmed.mid(equals + 1).trimmed();
        }
    }
    return info;
}
