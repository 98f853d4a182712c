#include "print/PrintConfiguration.h"

#include "settings/Settings.h"
#include "util/NumberText.h"

const std::array<PrintConfiguration::Flag, 6> &PrintConfiguration::Flags()
{
    static const std::array<Flag, 6> flags { {
        { "Titre_Original", 2 },
        { "Tempo", 3 },
        { "TexteEnGras", 7 },
        { "VosCoordonnees", 8 },
        { "CheckMosaique", 26 },
        { "CheckFont3D", 27 },
    } };
    return flags;
}

const std::array<PrintConfiguration::Bar, 6> &PrintConfiguration::Bars()
{
    static const std::array<Bar, 6> bars { {
        { "Taille_Texte_Imp", "Valeur_Taille_Imp", 9, 8, 36, 14, false },
        { "TailleTitre", "TailleDuTitre", 11, 14, 36, 18, false },
        { "PositionHautFeuille", "ValeurPositionHautFeuille", 13, 0, 50, 0, true },
        { "PositionBasFeuille", "ValeurPositionBasFeuille", 15, 0, 50, 0, true },
        { "Taille_texte_Retro", "Valeur_Taille_Retro", 17, 6, 60, 10, false },
        { "DecalageGD", "ValeurDecalage", 19, 0, 50, 0, true },
    } };
    return bars;
}

int PrintConfiguration::StartValue(const Settings &settings, const Bar &bar)
{
    const QStringView digits = QStringView(settings.OptionString).mid(bar.position - 1, 2);
    if (!NumberText::IsNumeric(digits))
        return bar.controlDefault;
    const int value = settings.OptionNumber(bar.position);
    return value >= bar.minimum && value <= bar.maximum ? value : bar.controlDefault;
}

void PrintConfiguration::Store(Settings &settings, const Bar &bar, int value)
{
    settings.SetOptionNumber(bar.position, value);
}

QString PrintConfiguration::OffsetText(int value, QChar decimalPoint)
{
    const int tenths = 100 + value * 5; // 10 mm + v/2 mm, in tenths of a millimetre
    return QString::number(tenths / 10) + decimalPoint + QString::number(tenths % 10)
        + QStringLiteral(" mm");
}
