#pragma once

#include "util/TextParagraph.h"

#include <QString>

class PrintDocument;

// Flowing list printouts (the personal list, a theme's chosen songs): the list document in
// portrait, every paragraph centred in the print font at its own size and style, 2 mm between
// paragraphs, each page numbered as the list printouts are.
class ParagraphDocument
{
public:
    static constexpr double kSpacingMm = 2;

    static void Build(PrintDocument &document, const TextParagraphs &paragraphs,
        const QString &printFont, const QString &topMargin = QStringLiteral("1.5cm"));
};
