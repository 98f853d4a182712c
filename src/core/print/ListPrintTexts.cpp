/*
 * Builds the plain texts of a printed list: the tab-separated clipboard copy, a file name with
 * forbidden characters replaced, and the preview caption.
 */
#include "print/ListPrintTexts.h"

#include "util/NumberText.h"

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

QString ClipboardCell(QString text)
{
    // CR LF is replaced before a lone LF; otherwise each CR LF would leave a stray CR before " -
    // ".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" - "));
    text.replace(u'\n', QStringLiteral(" - "));
    QString bare = text;
    bare.remove(kNoBreakSpace);
    // Non-breaking spaces go only when what remains is numeric: "1 234" becomes "1234", while a
    // text with such spaces keeps them.
    return NumberText::IsNumeric(bare) ? bare : text;
}

} // namespace

QString ListPrintTexts::ClipboardText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            text += ClipboardCell(row[column]);
            // The last cell ends the line with CR LF instead of a tab; an empty row adds nothing.
            text += column + 1 < row.size() ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

QString ListPrintTexts::SanitizeFileName(const QString &text)
{
    QString name = text;
    for (QChar &c : name) {
        if (QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'-';
    }
    return name;
}

QString ListPrintTexts::PreviewCaption(const QString &title)
{
    QString caption = title;
    caption.replace(u'/', u'-');
    caption.remove(u',');
    return caption;
}
