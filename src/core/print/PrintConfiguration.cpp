/*
 * Holds the fixed tables that tie the configuration dialog's controls to print options, plus two
 * helpers. StartValue chooses a bar's first position from the stored options. OffsetText shows an
 * offset bar's value in millimetres.
 */
#include "print/PrintConfiguration.h"

#include "util/NumberText.h"

const std::array<PrintConfiguration::Flag, 6> &PrintConfiguration::Flags()
{
    // Built once on first call and returned by reference, so the control-name pointers stay valid
    // for the program's run.
    static const std::array<Flag, 6> flags { {
        { "Titre_Original", PrintOptions::Flag::OriginalTitles },
        { "Tempo", PrintOptions::Flag::Tempo },
        { "TexteEnGras", PrintOptions::Flag::BoldLyrics },
        { "VosCoordonnees", PrintOptions::Flag::PrintCoordinates },
        { "CheckMosaique", PrintOptions::Flag::Mosaic },
        { "CheckFont3D", PrintOptions::Flag::Text3D },
    } };
    return flags;
}

const std::array<PrintConfiguration::Bar, 6> &PrintConfiguration::Bars()
{
    // Each row gives the bar, its value label, the option, then minimum, maximum, default and
    // whether it is an offset. For example, lyrics size runs from 8 to 36 and starts at 14.
    static const std::array<Bar, 6> bars { {
        { "Taille_Texte_Imp", "Valeur_Taille_Imp", PrintOptions::Number::LyricsSize, 8, 36, 14,
            false },
        { "TailleTitre", "TailleDuTitre", PrintOptions::Number::TitleSize, 14, 36, 18, false },
        { "PositionHautFeuille", "ValeurPositionHautFeuille", PrintOptions::Number::HeaderOffset, 0,
            50, 0, true },
        { "PositionBasFeuille", "ValeurPositionBasFeuille", PrintOptions::Number::FooterOffset, 0,
            50, 0, true },
        { "Taille_texte_Retro", "Valeur_Taille_Retro", PrintOptions::Number::ProjectionTextSize, 6,
            60, 10, false },
        { "DecalageGD", "ValeurDecalage", PrintOptions::Number::SideOffset, 0, 50, 0, true },
    } };
    return bars;
}

int PrintConfiguration::StartValue(const PrintOptions &options, const Bar &bar)
{
    // The stored text is tested before parsing, so a missing or non-numeric value gives the bar's
    // default rather than the 0 of the fallback below.
    if (!NumberText::IsNumeric(options.Stored(bar.option)))
        return bar.controlDefault;
    const int value = NumberText::ToInt32(options.Value(bar.option)).value_or(0);
    // A number outside the range also falls back: a stored title size of 40 (range 14 to 36)
    // starts the bar at 18.
    return value >= bar.minimum && value <= bar.maximum ? value : bar.controlDefault;
}

QString PrintConfiguration::OffsetText(int value, QChar decimalPoint)
{
    // Worked example: v = 25 gives 225 tenths, shown as "22", the decimal point, then "5 mm". v =
    // 0 gives "10" and "0 mm".
    const int tenths = 100 + value * 5; // 10 mm + v/2 mm, in tenths of a millimetre
    return QString::number(tenths / 10) + decimalPoint + QString::number(tenths % 10)
        + QStringLiteral(" mm");
}
