#include "settings/Settings.h"

#include "util/FileLimits.h"
#include "util/TextFile.h"

namespace {

QString PaddedTo(QString text, int width)
{
    if (text.size() < width)
        text.append(QString(width - text.size(), u' '));
    return text;
}

void SetCharAt(QString &text, int position, QChar c)
{
    if (text.size() < position)
        text = PaddedTo(text, position);
    text[position - 1] = c;
}

} // namespace

void Settings::SetDefaults()
{
    OptionString = PrintOptions();
    PrintFontName = QStringLiteral("Arial");
    Coordinates = DefaultCoordinates();
    FolderCode = QStringLiteral("RVX");
    ScreenFontName = QStringLiteral("Arial");
    UpdateOptionString = QStringLiteral("OOOOOOO");
    ProjectionTextColour = QStringLiteral("0");
    BackgroundImage = QStringLiteral("ZZZ");
}

void Settings::Load(const QString &path)
{
    SetDefaults();
    TextFile::CreateIfMissing(path);
    const QStringList lines
        = TextFile::ReadFirstLines(path, 8, FileLimits::kMaxShortLine).value_or(QStringList());
    QString options = OptionString.Text();
    QString *targets[] = { &options, &PrintFontName, &Coordinates, &FolderCode, &ScreenFontName,
        &UpdateOptionString, &ProjectionTextColour, &BackgroundImage };
    for (int i = 0; i < 8 && i < lines.size(); ++i)
        *targets[i] = lines[i];
    OptionString = PrintOptions(PaddedTo(options, 40));
    UpdateOptionString = PaddedTo(UpdateOptionString, 20);
}

bool Settings::Save(const QString &path) const
{
    return TextFile::WriteLines(path,
        { OptionString.Text(), PrintFontName, Coordinates, FolderCode, ScreenFontName,
            UpdateOptionString, ProjectionTextColour, BackgroundImage });
}

bool Settings::UpdateOption(int position) const
{
    return position >= 1 && position <= UpdateOptionString.size()
        && UpdateOptionString[position - 1] == u'O';
}

void Settings::SetUpdateOption(int position, bool on)
{
    SetCharAt(UpdateOptionString, position, on ? u'O' : u'N');
}

QString Settings::DefaultCoordinates()
{
    return QStringLiteral("Projet Cantrelo - 1 place du Temple - 00000 Exempleville");
}
