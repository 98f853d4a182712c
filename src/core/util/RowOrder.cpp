#include "util/RowOrder.h"

#include "util/AnsiCase.h"

#include <algorithm>

namespace {

// The letter a capital folds to, or null when it stands as it is.
QStringView Folded(QChar capital)
{
    switch (capital.unicode()) {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4:
    case 0xC5:
        return u"A";
    case 0xC6:
        return u"AE";
    case 0xC7:
        return u"C";
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
        return u"E";
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        return u"I";
    case 0xD1:
        return u"N";
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6:
    case 0xD8:
        return u"O";
    case 0x152:
        return u"OE";
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC:
        return u"U";
    case 0xDD:
    case 0x178:
        return u"Y";
    default:
        return {};
    }
}

} // namespace

QString RowOrder::Key(QStringView cell)
{
    QString key;
    key.reserve(cell.size());
    for (const QChar c : cell) {
        const QChar capital = AnsiCase::upper(c);
        const QStringView folded = Folded(capital);
        if (folded.isNull())
            key.append(capital);
        else
            key.append(folded);
    }
    return key;
}

int RowOrder::Compare(QStringView a, QStringView b)
{
    const int byKey = QStringView(Key(a)).compare(QStringView(Key(b)));
    return byKey != 0 ? byKey : a.compare(b);
}

void RowOrder::Sort(QList<QStringList> &rows, int column)
{
    struct Keyed
    {
        QString key;
        QStringList row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (QStringList &row : rows)
        keyed.push_back({ Key(row.value(column)), std::move(row) });
    std::stable_sort(keyed.begin(), keyed.end(), [column](const Keyed &x, const Keyed &y) {
        const int byKey = x.key.compare(y.key);
        return byKey != 0 ? byKey < 0 : x.row.value(column) < y.row.value(column);
    });
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[size_t(i)].row);
}
