// The slide of a song as text, for scripts and checks.

#include "CliCommand.h"
#include "projection/Slide.h"
#include "projection/SlideLoader.h"
#include "session/Session.h"
#include "songs/SongLookup.h"

namespace {

const QString kNone = QStringLiteral("-");

// Points with their decimals, at most four, without trailing zeros: 24, 19.2, 20.0008.
QString SizeText(const std::optional<double> &size)
{
    if (!size)
        return kNone;
    QString text = QString::number(*size, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString ColourText(const std::optional<int> &colour)
{
    return colour ? QString::number(*colour) : kNone;
}

// size, font, colour, background, effect and text, separated by tabs; line breaks inside the
// text written as \n.
QString RowLine(const SlideRow &row)
{
    QString text = row.text;
    text.replace(u'\n', QStringLiteral("\\n"));
    return QStringList { SizeText(row.size), row.font.isEmpty() ? kNone : row.font,
        ColourText(row.colour), ColourText(row.background),
        row.threeD ? QStringLiteral("3D") : kNone, text }
        .join(u'\t');
}

int SlideRows(CliContext &c)
{
    bool numeric = false;
    c.args.value(0).toInt(&numeric);
    const int number = c.SongArgument(0);
    if (!numeric)
        return 64;
    Slide slide;
    if (!SlideLoader::Load(c.session.database, c.session.settings,
            c.session.listSettings.ContractNumber, number, slide)) {
        c.Err(SongLookup::OutOfRangeMessage(
            c.session.database.Counts().SongCount, CountStyle::Plain));
        return 1;
    }
    for (const SlideRow &row : slide.rows)
        c.Out(RowLine(row));
    return 0;
}

const CliCommand kSlide("slide", "slide N", SlideRows);

} // namespace
