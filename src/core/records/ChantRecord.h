#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One song of KVL-CHT (and of the publisher's KVG-CHT). The song number is its record number.
struct ChantRecord
{
    static constexpr int kLength = 303;

    // Where a field lies in the record's bytes.
    struct Span
    {
        int offset;
        int width;
    };
    // The layout, in one place: the scans over every song (title index, key order, packing,
    // status counts) read one or two fields straight from the bytes through it.
    struct Layout
    {
        static constexpr Span Titre1 { 0, 38 };
        static constexpr Span Titre2 { 38, 38 };
        static constexpr Span Titre1Trdn { 76, 38 };
        static constexpr Span Titre2Trdn { 114, 38 };
        static constexpr Span Auteur1 { 152, 27 };
        static constexpr Span Auteur2 { 179, 27 };
        static constexpr Span References { 206, 27 };
        static constexpr Span Source { 233, 27 };
        static constexpr Span Cle { 260, 10 };
        static constexpr Span Tempo { 270, 16 };
        static constexpr Span CopyrightYear { 286, 2 };
        static constexpr Span CopyrightAdmin { 288, 2 };
        static constexpr Span TranslationYear { 290, 2 };
        static constexpr Span TranslationAdmin { 292, 2 };
        static constexpr Span SeriesLetter { 294, 1 };
        static constexpr Span TextNumber { 295, 2 };
        static constexpr Span Reserved { 297, 6 };
    };

    QString Titre1;
    QString Titre2;
    QString Titre1Trdn;
    QString Titre2Trdn;
    QString Auteur1;
    QString Auteur2;
    QString References;
    QString Source;
    QString Cle;
    QString Tempo;
    qint16 CopyrightYear = 0;
    qint16 CopyrightAdmin = 0;
    qint16 TranslationYear = 0;
    qint16 TranslationAdmin = 0;
    QString SeriesLetter;
    qint16 TextNumber = 0;
    QByteArray reserved = QByteArray(6, ' ');

    static ChantRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;

    // One field of a record's bytes: as stored (blank-padded), right-trimmed, or as a number.
    static QByteArrayView FieldBytes(QByteArrayView record, Span field)
    {
        return record.sliced(field.offset, field.width);
    }
    static QString FieldText(QByteArrayView record, Span field);
    static qint16 FieldNumber(QByteArrayView record, Span field);

    // Titre1Trdn when it is not empty, otherwise Titre1.
    QString DisplayTitle() const;
    bool IsUserSong() const { return SeriesLetter == QStringLiteral("S"); }
};
