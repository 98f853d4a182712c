/*
 * Measures and wraps text in millimetres at the fixed resolution kDpi, using a 1×1 image as the
 * font device rather than a screen or printer. Fonts are resolved once per family, size and style
 * and cached with their metrics, and every measuring query goes through that cache.
 */
#include "print/TextMeasure.h"

#include <QTextLayout>

namespace {

QString KeyOf(const PrintFont &font)
{
    return font.family + u'|' + QString::number(font.points, 'g', 10) + (font.bold ? u'b' : u'-')
        + (font.italic ? u'i' : u'-');
}

} // namespace

TextMeasure::TextMeasure()
    : m_device(1, 1, QImage::Format_ARGB32)
{
    // Dots per metre is kDpi divided by 0.0254 m per inch, so fonts built on this image size
    // themselves at kDpi.
    const int dotsPerMetre = qRound(kDpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

QFont TextMeasure::FontOf(const PrintFont &font)
{
    QFont qfont(font.family);
    qfont.setPointSizeF(font.points > 0 ? font.points : 1);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // Without hinting, glyph widths scale in proportion, so widths measured here still fit when
    // drawn at another resolution.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(true);
    return qfont;
}

TextMeasure::Entry &TextMeasure::EntryOf(const PrintFont &font)
{
    const QString key = KeyOf(font);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // Entries sit behind a shared pointer, so the returned reference stays valid when the map
        // grows.
        auto entry = std::make_shared<Entry>();
        entry->font = QFont(FontOf(font), &m_device);
        entry->metrics = std::make_unique<QFontMetricsF>(entry->font, &m_device);
        it = m_entries.insert(key, entry);
    }
    return **it;
}

double TextMeasure::AscentMm(const PrintFont &font)
{
    return ToMm(EntryOf(font).metrics->ascent());
}

double TextMeasure::DescentMm(const PrintFont &font)
{
    return ToMm(EntryOf(font).metrics->descent());
}

double TextMeasure::LineSpacingMm(const PrintFont &font)
{
    return ToMm(EntryOf(font).metrics->lineSpacing());
}

QList<MeasuredLine> TextMeasure::Wrap(const QString &text, const PrintFont &font, double widthMm)
{
    Entry &entry = EntryOf(font);
    QList<MeasuredLine> lines;
    const double widthPixels = qMax(0.0, widthMm) * kDpi / 25.4;
    const QStringList paragraphs = QString(text).remove(u'\r').split(u'\n');
    for (const QString &paragraph : paragraphs) {
        const double natural = entry.metrics->horizontalAdvance(paragraph);
        // A paragraph that fits, or has at most one character, stays whole; an empty paragraph
        // yields one empty line.
        if (natural <= widthPixels || paragraph.size() <= 1) {
            lines.append({ paragraph, ToMm(natural) });
            continue;
        }
        QTextLayout layout(paragraph, entry.font, &m_device);
        QTextOption option;
        // Breaks at word boundaries, and inside a word only when the word alone is too wide.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPixels);
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            qsizetype end = part.size();
            // Trailing spaces are trimmed, so a line's width, and therefore its alignment, counts
            // only visible text.
            while (end > 0 && part[end - 1].isSpace())
                --end;
            const QString shown = part.left(end);
            lines.append({ shown, ToMm(entry.metrics->horizontalAdvance(shown)) });
        }
        layout.endLayout();
    }
    return lines;
}
