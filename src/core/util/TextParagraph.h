#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A paragraph of flowing printed text as the list printouts are made of: its text, its size and
// style. The font and alignment belong to the document. A line break in the text starts a new
// line, so a text ending with one is followed by an empty line.
struct TextParagraph
{
    QString text;
    double points = 10;
    bool bold = false;
    bool italic = false;

    // The lines the text breaks into before any wrapping: CR LF, LF or CR ends a line.
    QStringList Lines() const
    {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain.replace(u'\r', u'\n');
        return plain.split(u'\n');
    }

    bool operator==(const TextParagraph &) const = default;
};

using TextParagraphs = std::vector<TextParagraph>;
