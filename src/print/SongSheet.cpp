/*
 * Builds a song sheet. Page setup and the page-end hook are set before StartDoc, the lyrics go in
 * as centred paragraphs in the body font, and the hook is cleared after EndDoc.
 */
#include "print/SongSheet.h"

#include "print/PrintDocument.h"
#include "print/SongPrintout.h"

void SongSheet::Build(PrintDocument &document, const SongPrintLayout &layout)
{
    document.SetOrientation(QPageLayout::Portrait);
    document.SetCopies(1);
    document.SetMargins(layout.margins);
    document.SetPageLine({}, {});
    document.SetParagraphSpacing(0);
    // The hook holds layout by reference, so it is removed at the end rather than outliving the
    // build.
    document.SetPageEndHook([&layout](PrintDocument &doc, int) {
        for (const PrintBox &box : layout.decoration)
            doc.TextBox(box);
        doc.Line(layout.rule);
    });
    document.StartDoc();
    document.SetFont(layout.bodyFont);
    document.SetAlign(PrintAlign::Centre);
    for (const QString &paragraph : layout.paragraphs)
        document.Paragraph(paragraph);
    document.EndDoc();
    document.SetPageEndHook({});
}
