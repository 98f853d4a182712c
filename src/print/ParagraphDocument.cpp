/*
 * Lays out styled paragraphs as a numbered portrait list document. Page line, hook and spacing are
 * set before StartDoc, each paragraph is then written in the print font at its own size and style,
 * and paragraph spacing is reset at the end.
 */
#include "print/ParagraphDocument.h"

#include "print/ListDocument.h"
#include "print/PrintDocument.h"

void ParagraphDocument::Build(PrintDocument &document, const TextParagraphs &paragraphs,
    const QString &printFont, const QString &topMargin)
{
    document.SetPageLine({}, {});
    ListDocument::NumberPages(document, printFont);
    document.SetParagraphSpacing(kSpacingMm);
    ListDocument::StartListDocument(document, topMargin, 1, true, printFont);
    // Overrides the left alignment that ResetPrintFont sets inside StartListDocument.
    document.SetAlign(PrintAlign::Centre);
    for (const TextParagraph &paragraph : paragraphs) {
        PrintFont font = document.Font();
        font.points = paragraph.points;
        font.bold = paragraph.bold;
        font.italic = paragraph.italic;
        document.SetFont(font);
        document.Paragraph(paragraph.text);
    }
    document.EndDoc();
    // Tables and sheets built afterwards on the same document start without spacing.
    document.SetParagraphSpacing(0);
}
