#include "settings/ListSettings.h"

#include "util/FileLimits.h"
#include "util/NumberText.h"
#include "util/TextFile.h"

void ListSettings::SetDefaults()
{
    ContractNumber.clear();
    ListTitle = DefaultListTitle();
    ListSubtitle.clear();
    SavedListNumber = 0;
}

void ListSettings::Load(const QString &path)
{
    SetDefaults();
    TextFile::CreateIfMissing(path);
    const QStringList lines
        = TextFile::ReadFirstLines(path, 4, FileLimits::kMaxShortLine).value_or(QStringList());
    if (lines.size() > 0)
        ContractNumber = lines[0];
    if (lines.size() > 1)
        ListTitle = lines[1];
    if (lines.size() > 2)
        ListSubtitle = lines[2];
    const QString number = lines.size() > 3 ? lines[3] : QStringLiteral("0");
    SavedListNumber = NumberText::ToInt16(NumberText::LeadingValue(number)).value_or(0);
}

bool ListSettings::Save(const QString &path) const
{
    return TextFile::WriteLines(
        path, { ContractNumber, ListTitle, ListSubtitle, NumberText::Plain(SavedListNumber) });
}

QString ListSettings::DefaultListTitle()
{
    return QStringLiteral("NOUVELLE LISTE PERSONNALISEE");
}
