#include "records/ChantRecord.h"

#include "records/RecordBytes.h"

namespace {

struct TextField
{
    QString ChantRecord::*field;
    int offset;
    int width;
};

const TextField kTextFields[] = {
    { &ChantRecord::Titre1, 0, 38 },
    { &ChantRecord::Titre2, 38, 38 },
    { &ChantRecord::Titre1Trdn, 76, 38 },
    { &ChantRecord::Titre2Trdn, 114, 38 },
    { &ChantRecord::Auteur1, 152, 27 },
    { &ChantRecord::Auteur2, 179, 27 },
    { &ChantRecord::References, 206, 27 },
    { &ChantRecord::Source, 233, 27 },
    { &ChantRecord::Cle, 260, 10 },
    { &ChantRecord::Tempo, 270, 16 },
    { &ChantRecord::SeriesLetter, 294, 1 },
};

struct NumberField
{
    qint16 ChantRecord::*field;
    int offset;
};

const NumberField kNumberFields[] = {
    { &ChantRecord::CopyrightYear, 286 },
    { &ChantRecord::CopyrightAdmin, 288 },
    { &ChantRecord::TranslationYear, 290 },
    { &ChantRecord::TranslationAdmin, 292 },
    { &ChantRecord::TextNumber, 295 },
};

} // namespace

ChantRecord ChantRecord::FromBytes(QByteArrayView bytes)
{
    ChantRecord r;
    for (const TextField &f : kTextFields)
        r.*f.field = RecordBytes::Text(bytes, f.offset, f.width);
    for (const NumberField &f : kNumberFields)
        r.*f.field = RecordBytes::Int16(bytes, f.offset);
    r.reserved = bytes.sliced(297, 6).toByteArray();
    return r;
}

QByteArray ChantRecord::ToBytes() const
{
    QByteArray bytes(kLength, ' ');
    for (const TextField &f : kTextFields)
        RecordBytes::SetText(bytes, f.offset, f.width, this->*f.field);
    for (const NumberField &f : kNumberFields)
        RecordBytes::SetInt16(bytes, f.offset, this->*f.field);
    bytes.replace(297, 6, reserved.leftJustified(6, ' ', true));
    return bytes;
}

QString ChantRecord::DisplayTitle() const
{
    return Titre1Trdn.isEmpty() ? Titre1 : Titre1Trdn;
}
