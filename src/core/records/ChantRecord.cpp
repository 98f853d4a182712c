#include "records/ChantRecord.h"

#include "records/RecordBytes.h"

namespace {

using Layout = ChantRecord::Layout;

struct TextField
{
    QString ChantRecord::*field;
    ChantRecord::Span span;
};

const TextField kTextFields[] = {
    { &ChantRecord::Titre1, Layout::Titre1 },
    { &ChantRecord::Titre2, Layout::Titre2 },
    { &ChantRecord::Titre1Trdn, Layout::Titre1Trdn },
    { &ChantRecord::Titre2Trdn, Layout::Titre2Trdn },
    { &ChantRecord::Auteur1, Layout::Auteur1 },
    { &ChantRecord::Auteur2, Layout::Auteur2 },
    { &ChantRecord::References, Layout::References },
    { &ChantRecord::Source, Layout::Source },
    { &ChantRecord::Cle, Layout::Cle },
    { &ChantRecord::Tempo, Layout::Tempo },
    { &ChantRecord::SeriesLetter, Layout::SeriesLetter },
};

struct NumberField
{
    qint16 ChantRecord::*field;
    ChantRecord::Span span;
};

const NumberField kNumberFields[] = {
    { &ChantRecord::CopyrightYear, Layout::CopyrightYear },
    { &ChantRecord::CopyrightAdmin, Layout::CopyrightAdmin },
    { &ChantRecord::TranslationYear, Layout::TranslationYear },
    { &ChantRecord::TranslationAdmin, Layout::TranslationAdmin },
    { &ChantRecord::TextNumber, Layout::TextNumber },
};

} // namespace

ChantRecord ChantRecord::FromBytes(QByteArrayView bytes)
{
    ChantRecord r;
    for (const TextField &f : kTextFields)
        r.*f.field = FieldText(bytes, f.span);
    for (const NumberField &f : kNumberFields)
        r.*f.field = FieldNumber(bytes, f.span);
    r.reserved = FieldBytes(bytes, Layout::Reserved).toByteArray();
    return r;
}

QByteArray ChantRecord::ToBytes() const
{
    QByteArray bytes(kLength, ' ');
    for (const TextField &f : kTextFields)
        RecordBytes::SetText(bytes, f.span.offset, f.span.width, this->*f.field);
    for (const NumberField &f : kNumberFields)
        RecordBytes::SetInt16(bytes, f.span.offset, this->*f.field);
    const Span kept = Layout::Reserved;
    bytes.replace(kept.offset, kept.width, reserved.leftJustified(kept.width, ' ', true));
    return bytes;
}

QString ChantRecord::FieldText(QByteArrayView record, Span field)
{
    return RecordBytes::Text(record, field.offset, field.width);
}

qint16 ChantRecord::FieldNumber(QByteArrayView record, Span field)
{
    return RecordBytes::Int16(record, field.offset);
}

QString ChantRecord::DisplayTitle() const
{
    return Titre1Trdn.isEmpty() ? Titre1 : Titre1Trdn;
}
