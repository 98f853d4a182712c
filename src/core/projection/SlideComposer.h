#pragma once

#include "projection/ProjectionSettings.h"
#include "projection/Slide.h"
#include "records/ChantRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

// Everything one song's slide is made of, gathered from the database, the song's files and the
// settings beforehand, so that composing is a pure step.
struct SlideInput
{
    ChantRecord song;
    ProjectionSettings settings;
    // The copyright holder and translation lines composed from the administrators (empty for
    // the user's own songs and for a song without translation administrator).
    QString holderLine;
    QString translationLine;
    QString contractNumber;
    // The lyrics lines up to the copyright block, and the block's first line when the file has
    // one: that line then stands for the whole copyright part of the footer.
    QStringList lyrics;
    std::optional<QString> copyrightLine;
};

// Turns one song into the rows of its slide: a title banner in reversed colours, a blank row,
// one row per lyrics line, a blank row, the footer with authors and copyright, then enough blank
// rows for the last stanza to be scrolled to the top of the screen and beyond.
class SlideComposer
{
public:
    static constexpr double kFooterSize = 8;
    static constexpr double kTitleRatio = 0.8;

    static void Compose(const SlideInput &input, Slide &slide);

    // "© 1998 Name" and "© Traduction 2001 Name Address" from the song and its administrators'
    // texts (the address of the holder is not shown on a slide).
    static QString HolderLine(const ChantRecord &song, const QString &holderName);
    static QString TranslationLine(
        const ChantRecord &song, const QString &translatorName, const QString &translatorAddress);
    // The copyright part of the footer: holder line, translation line, contract line.
    static QString CopyrightBlock(const SlideInput &input);
    static QString Authors(const ChantRecord &song);
    static QString Title(const ChantRecord &song);
};
