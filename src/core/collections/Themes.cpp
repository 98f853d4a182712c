#include "collections/Themes.h"

#include "collections/ThemeMarks.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"

#include <limits>

std::vector<ThemeRow> Themes::All(Database &db)
{
    const RecordArray<DataFile::Thm> themes(db);
    std::vector<ThemeRow> rows;
    rows.reserve(size_t(themes.Count()));
    for (qint64 i = 1; i <= themes.Count(); ++i)
        rows.push_back({ int(i), RecordBytes::RightTrimmed(themes.At(i).Text) });
    return rows;
}

QString Themes::Name(Database &db, int theme)
{
    if (!Exists(db, theme))
        return {};
    const RecordArray<DataFile::Thm> themes(db);
    return theme <= themes.Count() ? RecordBytes::RightTrimmed(themes.At(theme).Text) : QString();
}

bool Themes::Exists(const Database &db, int theme)
{
    return theme >= 1 && theme <= db.Counts().ThemeCount;
}

Themes::Result Themes::Save(Database &db, int theme, const QString &name)
{
    const int count = db.Counts().ThemeCount;
    if (RecordBytes::RightTrimmed(name).isEmpty())
        return { Outcome::EmptyName, theme, EmptyNameMessage() };
    if (theme == count + 1 && count >= std::numeric_limits<qint16>::max())
        return { Outcome::Full, theme, FullMessage() };
    if (theme < 1 || theme > count + 1)
        return { Outcome::NoTheme, theme, MissingThemeMessage(QString::number(theme)) };
    RecordArray<DataFile::Thm> themes(db);
    const TextRecord<kNameWidth> record { name };
    const bool written
        = theme > count ? themes.Append(record) == theme : themes.WriteBack(theme, record);
    if (!written)
        return { Outcome::CannotWrite, theme, ThemeMarks::WriteFailure(db.PathOf(DataFile::Thm)) };
    return { Outcome::Done, theme, {} };
}

Themes::Result Themes::Add(Database &db, const QString &name)
{
    return Save(db, db.Counts().ThemeCount + 1, name);
}

Themes::Result Themes::Rename(Database &db, int theme, const QString &name)
{
    if (!Exists(db, theme))
        return { Outcome::NoTheme, theme, MissingThemeMessage(QString::number(theme)) };
    return Save(db, theme, name);
}

QString Themes::MissingThemeMessage(const QString &given)
{
    return QStringLiteral("Thème ") + given + QStringLiteral(" inexistant.");
}

QString Themes::EmptyNameMessage()
{
    return QStringLiteral("Le libellé du thème est vide.");
}

QString Themes::FullMessage()
{
    return QStringLiteral("Impossible d'ajouter d'autres thèmes !");
}
