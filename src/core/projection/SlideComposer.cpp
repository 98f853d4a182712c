#include "projection/SlideComposer.h"

#include "records/RecordBytes.h"
#include "util/NumberText.h"

namespace {

QString RightTrimmed(const QString &text)
{
    return RecordBytes::RightTrimmed(text);
}

bool IsBlank(const QString &text)
{
    return RightTrimmed(text).isEmpty();
}

// A size that is not a usable number leaves the row at its default size.
std::optional<double> SizeOf(double points)
{
    if (points > 0)
        return Slide::Rounded(points);
    return std::nullopt;
}

SlideRow BlankRow(double textSize)
{
    SlideRow row;
    row.size = SizeOf(textSize);
    return row;
}

} // namespace

void SlideComposer::Compose(const SlideInput &input, Slide &slide)
{
    const ProjectionSettings &settings = input.settings;
    const std::optional<int> colour = settings.TextColour();
    slide.Clear();
    slide.rows.reserve(3 * (input.lyrics.size() + 5));

    SlideRow title;
    title.text = Title(input.song);
    title.background = colour;
    if (colour)
        title.colour = 0xFFFFFF - *colour;
    title.size = SizeOf(settings.textSize * kTitleRatio);
    title.font = Slide::BaseFont();
    slide.rows.push_back(title);
    slide.rows.push_back(BlankRow(settings.textSize));

    SlideRow lyric = BlankRow(settings.textSize);
    lyric.font = settings.fontName;
    lyric.colour = colour;
    lyric.threeD = settings.threeD;
    lyric.effectColour = 0xFFFFFF - colour.value_or(0);
    for (const QString &line : input.lyrics) {
        lyric.text = line;
        slide.rows.push_back(lyric);
    }
    slide.rows.push_back(BlankRow(settings.textSize));

    SlideRow footer;
    const QString block = input.copyrightLine ? *input.copyrightLine : CopyrightBlock(input);
    footer.text = Authors(input.song) + u'\n' + block;
    footer.size = kFooterSize;
    footer.font = Slide::BaseFont();
    footer.colour = colour.value_or(0);
    slide.rows.push_back(footer);

    slide.rows.push_back(SlideRow());
    const size_t trailing = 2 * slide.rows.size();
    for (size_t i = 0; i < trailing; ++i)
        slide.rows.push_back(BlankRow(settings.textSize));
    slide.SetTopRow(0);
}

QString SlideComposer::HolderLine(const ChantRecord &song, const QString &holderName)
{
    return QStringLiteral("© ") + NumberText::Hashes(song.CopyrightYear) + u' ' + holderName;
}

QString SlideComposer::TranslationLine(
    const ChantRecord &song, const QString &translatorName, const QString &translatorAddress)
{
    return QStringLiteral("© Traduction ") + NumberText::Hashes(song.TranslationYear) + u' '
        + translatorName + u' ' + translatorAddress;
}

QString SlideComposer::CopyrightBlock(const SlideInput &input)
{
    QString block = input.holderLine;
    if (!input.translationLine.isEmpty())
        block += u'\n' + input.translationLine;
    if (!input.contractNumber.isEmpty())
        block += QStringLiteral("\nContrat RVX n° ") + input.contractNumber;
    return block;
}

QString SlideComposer::Authors(const ChantRecord &song)
{
    QString authors = RightTrimmed(song.Auteur1);
    if (!IsBlank(song.Auteur2)) {
        if (!authors.isEmpty())
            authors += QStringLiteral(" - ");
        authors += RightTrimmed(song.Auteur2);
    }
    return authors;
}

QString SlideComposer::Title(const ChantRecord &song)
{
    return IsBlank(song.Titre1Trdn) ? RightTrimmed(song.Titre1) : RightTrimmed(song.Titre1Trdn);
}
