/*
 * Converts between a row of the list and its text forms. FromLine splits a file line into the
 * three cells and Line joins them back with tabs. Blanked and TypedCell prepare typed text so that
 * it cannot split a row. OfSong fills a row from the database, and Song reads the row's number
 * back as a valid song number or 0.
 */
#include "lists/PersonalListRow.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/AnsiCase.h"
#include "util/NumberText.h"

PersonalListRow PersonalListRow::FromLine(QStringView line)
{
    PersonalListRow row;
    // The cells are filled in file order: key, then title, then number.
    QString *cells[] = { &row.key, &row.title, &row.number };
    qsizetype start = 0;
    for (QString *cell : cells) {
        const qsizetype tab = line.indexOf(u'\t', start);
        *cell = line.sliced(start, (tab < 0 ? line.size() : tab) - start).toString();
        if (tab < 0)
            break;
        start = tab + 1;
    }
    return row;
}

PersonalListRow PersonalListRow::OfSong(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    // A song that cannot be read gets an empty key, and the title still comes from the title
    // index.
    return { RecordBytes::RightTrimmed(record ? record->Cle : QString()),
        RecordBytes::RightTrimmed(db.ReadTitleLine(song)), NumberText::Plain(song) };
}

QString PersonalListRow::Blanked(QStringView text)
{
    QString cell = text.toString();
    for (QChar &c : cell) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return cell;
}

QString PersonalListRow::TypedCell(QStringView typed, int length, bool upper)
{
    // The text is cut to length before blanking, and the length counts UTF-16 code units.
    const QString cell = Blanked(typed.left(length));
    return upper ? AnsiCase::upper(cell) : cell;
}

QString PersonalListRow::Line() const
{
    return key + u'\t' + title + u'\t' + number;
}

int PersonalListRow::Song(int songCount) const
{
    if (!NumberText::IsNumeric(number))
        return 0;
    // Text cells give 0 through IsNumeric, and a value that does not fit in 32 bits gives 0
    // through ToInt32.
    const std::optional<qint32> value = NumberText::ToInt32(NumberText::LeadingValue(number));
    return value && *value >= 1 && *value <= songCount ? *value : 0;
}
