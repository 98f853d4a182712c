// The print document's layout: paragraphs flowing over pages inside the margins, text boxes
// anchored to their edges, tables repeating their header, and PDF files written whole or not at
// all.

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "print/ListDocument.h"
#include "print/ParagraphDocument.h"
#include "print/PrintDocument.h"
#include "print/SongPrintContent.h"
#include "print/SongPrintOptions.h"
#include "print/SongPrintout.h"
#include "print/SongSheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps only a page's text items, in drawing order, dropping fills and the other variants.
std::vector<const PageText *> Texts(const PrintPage &page)
{
    std::vector<const PageText *> texts;
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<PageText>(&item))
            texts.push_back(text);
    }
    return texts;
}

// Only family and size are set; the other fields keep their defaults.
PrintFont Font(const QString &family, double points)
{
    PrintFont font;
    font.family = family;
    font.points = points;
    return font;
}

// A document with 2 cm and 3 cm margins and a page-end hook marking each page.
void Start(PrintDocument &document)
{
    // Units are mixed and all resolve to mm. The tests rely on a 20 mm top, a 30 mm bottom and a
    // 15 mm left edge.
    document.SetMargins({ u"20mm"_s, u"3cm"_s, u"1.5cm"_s, u"15.0mm"_s });
    // The hook runs at each page end with the 1-based page number. Being drawn last, its "pN" box
    // is the page's last text. At y 280 it sits inside the bottom margin.
    document.SetPageEndHook([](PrintDocument &doc, int page) {
        PrintBox box;
        box.left = 10;
        box.top = 280;
        box.width = 20;
        box.height = 5;
        box.text = u"p"_s + QString::number(page);
        doc.TextBox(box);
    });
    document.StartDoc();
    document.SetFont(Font(u"Arial"_s, 14));
}

} // namespace

class TestPrintDocument : public QObject
{
    Q_OBJECT

private slots:
    void paragraphsFlowInsideTheMargins()
    {
        PrintDocument document;
        Start(document);
        // Every fifth paragraph (i % 5 == 4) is blank: 300 blank and 1200 with text. Blank ones
        // take a line but add no text item, hence the 1200 counted below.
        for (int i = 0; i < 1500; ++i)
            document.Paragraph(i % 5 == 4 ? QString() : u"Ligne "_s + QString::number(i));
        document.EndDoc();
        QVERIFY(document.PageCount() > 20);
        TextMeasure measure;
        const PrintFont font = Font(u"Arial"_s, 14);
        const double ascent = measure.AscentMm(font);
        const double descent = measure.DescentMm(font);
        int lines = 0;
        for (int p = 0; p < document.PageCount(); ++p) {
            const auto texts = Texts(document.Pages()[size_t(p)]);
            QVERIFY(texts.size() >= 2);
            // A page's first body line hangs from the top margin (a blank one shows no text);
            // the hook's box comes last.
            QVERIFY(texts.front()->baseline.y() >= 20 + ascent - 1e-6);
            // A page that begins with a blank paragraph starts its first visible line up to one
            // line lower.
            QVERIFY(
                texts.front()->baseline.y() <= 20 + ascent + measure.LineSpacingMm(font) + 1e-6);
            // Paragraph 0 is not blank, so page 1 starts exactly at the top margin plus the
            // ascent.
            if (p == 0)
                QCOMPARE(texts.front()->baseline.y(), 20 + ascent);
            QCOMPARE(texts.back()->text, u"p"_s + QString::number(p + 1));
            for (size_t t = 0; t + 1 < texts.size(); ++t) {
                // Each body line's descent stays above 267 mm, which is the A4 height 297 minus
                // the 30 mm bottom margin.
                QVERIFY(texts[t]->baseline.y() + descent <= 297 - 30 + 1e-6);
                // Left alignment puts every body line exactly on the 15 mm margin.
                QCOMPARE(texts[t]->baseline.x(), 15.0);
                ++lines;
            }
        }
        QCOMPARE(lines, 1200);
    }

    void wideLinesWrapWithoutLoss()
    {
        PrintDocument document;
        Start(document);
        document.SetAlign(PrintAlign::Centre);
        QStringList words;
        for (int i = 0; i < 80; ++i)
            words.append(u"mot"_s + QString::number(i));
        // This word cannot fit on any line, so it must be broken rather than dropped or allowed to
        // overflow.
        words.append(QString(300, u'x')); // one word far wider than the page
        document.Paragraph(words.join(u' '));
        document.EndDoc();
        QString joined;
        for (const PageText *text : Texts(document.Pages()[0])) {
            // Body words start with "m" or "x", so only the hook's box starts with "p".
            if (text->text.startsWith(u'p'))
                continue;
            QVERIFY(text->baseline.x() >= 15 - 1e-6);
            joined += text->text;
        }
        // Removing spaces and comparing to the concatenated words proves no character was lost or
        // repeated, even inside the broken word.
        QCOMPARE(joined.remove(u' '), words.join(QString()));
    }

    void textBoxesKeepToTheirEdge()
    {
        TextMeasure measure;
        const PrintFont font = Font(u"Arial"_s, 20);
        PrintDocument document;
        document.StartDoc();
        PrintBox box;
        box.left = 10;
        box.top = 10;
        box.width = 73;
        box.height = 10;
        box.font = font;
        box.text = u"NOEL 1"_s;
        box.align = PrintAlign::Right;
        box.fillRgb = SongPrintout::kHeaderRgb;
        // With no anchor set, the single line sits on the box's bottom edge: baseline 20 minus
        // descent. Right alignment makes x plus width reach 83, that is 10 + 73.
        document.TextBox(box);
        // A top anchor hangs the line from the box top: baseline 100 plus ascent.
        box.anchor = BoxAnchor::Top;
        box.top = 100;
        document.TextBox(box);
        // With a bottom anchor, the wrapped text's last line rests at 210 minus descent, and
        // earlier lines stack above it.
        box.anchor = BoxAnchor::Bottom;
        box.top = 200;
        box.text = u"un texte bien trop large pour une boîte si étroite"_s;
        document.TextBox(box);
        document.EndDoc();
        const auto texts = Texts(document.Pages()[0]);
        // Two single-line boxes plus at least three wrapped lines.
        QVERIFY(texts.size() > 4); // the last box's text wraps
        QCOMPARE(texts[0]->baseline.y(), 20 - measure.DescentMm(font));
        // Measured at 1000 mm so it stays unwrapped. Its width above 73 shows the text cannot fit
        // in the box.
        const double width = measure.Wrap(box.text, font, 1000).front().widthMm;
        QVERIFY(qAbs(texts[0]->baseline.x() + measure.Wrap(u"NOEL 1"_s, font, 100)[0].widthMm - 83)
            < 1e-6);
        QCOMPARE(texts[1]->baseline.y(), 100 + measure.AscentMm(font));
        QVERIFY(width > 73);
        QCOMPARE(texts.back()->baseline.y(), 210 - measure.DescentMm(font));
        QVERIFY(texts[2]->baseline.y() < texts.back()->baseline.y());
        for (size_t t = 2; t < texts.size(); ++t)
            QVERIFY(texts[t]->baseline.x() >= 10 - 1e-6);
        // fillRgb adds a fill, drawn before any text, so it is the page's first item.
        QVERIFY(std::holds_alternative<PageFill>(document.Pages()[0].items.front()));
    }

    void missingFontsStillPrint()
    {
        TextMeasure measure;
        const PrintFont font = Font(u"Police Inexistante"_s, 12);
        // An unknown family still yields real widths and ascent, not zeros.
        QVERIFY(measure.Wrap(u"Texte"_s, font, 100).front().widthMm > 5);
        QVERIFY(measure.AscentMm(font) > 2);
    }

    void tablesRepeatTheirHeader()
    {
        ListTableSource list;
        list.header = { u"Titre"_s, u"N°"_s, u"Clé"_s };
        // Column widths are in twips, 1/1440 inch each.
        list.widthsTwips = { 4000, 800, 800 };
        for (int i = 0; i < 300; ++i) {
            PrintTableCell title;
            title.text = u"Chant "_s + QString::number(i);
            PrintTableCell number;
            number.text = QString::number(i);
            // Rows carry two cells against three headers, and the table must cope with the
            // shortfall.
            list.rows.push_back({ title, number }); // a ragged row: no third cell
        }
        ListDocument::StripeRows(list);
        PrintDocument document;
        QVERIFY(ListDocument::BuildTable(document, list, 3, u"Liste de chants"_s, u"Arial"_s));
        QCOMPARE(document.Orientation(), QPageLayout::Portrait);
        QVERIFY(document.PageCount() > 3);
        for (int p = 0; p < document.PageCount(); ++p) {
            QStringList texts;
            const auto items = Texts(document.Pages()[size_t(p)]);
            for (const PageText *text : items) {
                texts.append(text->text);
                // Every text except the last stays above 282 mm (297 minus 15). The final
                // page-number box may lie lower.
                QVERIFY(text == items.back() || text->baseline.y() < 297 - 15);
            }
            // The three header cells open every page, not only the first.
            QCOMPARE(texts.mid(0, 3), (QStringList { u"Titre"_s, u"N°"_s, u"Clé"_s }));
            QVERIFY(texts.contains(u"Liste de chants"_s));
            QVERIFY(texts.contains(u"Page "_s + QString::number(p + 1)));
            QCOMPARE(texts.last(), QString::number(p + 1)); // the page number box
        }

        ListTableSource empty = list;
        empty.rows.clear();
        PrintDocument none;
        QVERIFY(!ListDocument::BuildTable(none, empty, 3, u"Liste"_s, u"Arial"_s));
        // With no rows, BuildTable returns false and makes no page.
        QCOMPARE(none.PageCount(), 0);
    }

    // The list printouts: each paragraph centred in its size and style, 2 mm after each, a line
    // break giving an empty line, pages flowing and numbered at the bottom right.
    void paragraphsAreCentredAndNumbered()
    {
        // Each entry is text, size, bold, italic. A trailing '\n' adds an empty line after the
        // paragraph.
        TextParagraphs paragraphs { { u"CULTE"_s, 20, true, false },
            { u"Soir\n"_s, 18, false, true } };
        for (int i = 0; i < 60; ++i) {
            paragraphs.push_back({ u"Ré *** Chant "_s + QString::number(i), 12, true, false });
            paragraphs.push_back({ u"Recueil N°"_s + QString::number(i) + u'\n', 10 });
        }
        PrintDocument document;
        ParagraphDocument::Build(document, paragraphs, u"Times New Roman"_s);
        QVERIFY(!document.IsOpen());
        QCOMPARE(document.Orientation(), QPageLayout::Portrait);
        // A4 with 10 mm sides and 15 mm top and bottom: a 190 × 267 mm body.
        QCOMPARE(document.BodyMm(), QRectF(10, 15, 190, 297 - 15 - 15));
        QVERIFY(document.PageCount() >= 2);
        TextMeasure measure;
        const auto first = Texts(document.Pages()[0]);
        QCOMPARE(first[0]->text, u"CULTE"_s);
        QVERIFY(first[0]->font.bold && first[0]->font.points == 20);
        QCOMPARE(first[0]->font.family, u"Times New Roman"_s);
        QCOMPARE(first[1]->text, u"Soir"_s);
        QVERIFY(first[1]->font.italic && !first[1]->font.bold && first[1]->font.points == 18);
        // The subtitle's empty line, then 2 mm, lie between it and the first row.
        const PrintFont subtitle = first[1]->font;
        // The subtitle's line and the empty line each take one line spacing, then 2 mm follows.
        // From the subtitle's baseline (its top plus its ascent) to the next baseline (the next
        // top plus that font's ascent), the gap is 2·spacing − ascent + next ascent + 2.
        QCOMPARE(first[2]->baseline.y() - first[1]->baseline.y() - 2,
            2 * measure.LineSpacingMm(subtitle) - measure.AscentMm(subtitle)
                + measure.AscentMm(first[2]->font));
        int pageNumbers = 0;
        for (int p = 0; p < document.PageCount(); ++p) {
            for (const PageText *text : Texts(document.Pages()[size_t(p)])) {
                // Page numbers are the only 8-point texts. Every other line is centred: a 50 mm
                // line starts at 10 + (190 − 50)/2 = 80 mm.
                if (text->font.points == 8) {
                    QCOMPARE(text->text, QString::number(p + 1));
                    ++pageNumbers;
                    continue;
                }
                const double width = measure.Wrap(text->text, text->font, 190)[0].widthMm;
                QVERIFY(qAbs(text->baseline.x() - (10 + (190 - width) / 2)) < 1e-6);
            }
        }
        // Exactly one number per page.
        QCOMPARE(pageNumbers, document.PageCount());
    }

    void pdfIsWrittenWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"chant.pdf"_s);
        SongPrintContent content;
        content.title = u"Titre"_s;
        content.lyrics = { u"Une ligne"_s };
        PrintDocument document;
        const SongPrintLayout layout = SongPrintout::Lay(content, {}, u"ARC 1"_s, {});
        SongSheet::Build(document, layout);
        QVERIFY(document.WritePdf(path, u"Titre"_s));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        // A disk filling half-way keeps the earlier file whole.
        const QByteArray before = TestFiles::Bytes(path);
        // The file exceeds 2000 bytes, so the limit below fails the rewrite part-way.
        QVERIFY(before.size() > 2000);
        {
            // The limit lasts only for this block.
            FileSizeLimit limit(2000);
            QVERIFY(!document.WritePdf(path, u"Titre"_s));
        }
        // The failed write leaves the earlier file byte for byte as it was.
        QCOMPARE(TestFiles::Bytes(path), before);
        QVERIFY(!document.WritePdf(dir.filePath(u"absent/chant.pdf"_s)));
        QVERIFY(!QFile::exists(dir.filePath(u"absent/chant.pdf"_s)));
        // No leftover or partial file remains in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"chant.pdf"_s });
    }
};

QTEST_MAIN(TestPrintDocument)
#include "tst_printdocument.moc"
