#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows Western European code page. Qt only guarantees this codec where it is built with
// ICU, so the program carries its own table. All 256 bytes round-trip: the five bytes that
// windows-1252 leaves undefined map to the C1 control characters of the same value.
class Cp1252
{
public:
    static QChar toChar(unsigned char byte);
    // The byte for a character, or -1 when the code page has none.
    static int toByte(QChar c);
    static QString decode(QByteArrayView bytes);
    // Characters outside the code page become "?".
    static QByteArray encode(QStringView text);
};
