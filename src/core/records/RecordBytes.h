#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Fields of the fixed-length binary records: windows-1252 texts padded with blanks, 16-bit
// little-endian signed numbers.
class RecordBytes
{
public:
    // The field's text with its trailing blanks removed.
    static QString Text(QByteArrayView record, int offset, int width);
    // Writes text cut or blank-padded to width.
    static void SetText(QByteArray &record, int offset, int width, const QString &text);
    static qint16 Int16(QByteArrayView record, int offset);
    static void SetInt16(QByteArray &record, int offset, qint16 value);
    // Pads a text with blanks, or cuts it, to exactly width characters.
    static QString Fit(const QString &text, int width);
    static QString RightTrimmed(const QString &text);
};
