#include "records/Administrators.h"

#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "util/Cp1252.h"

namespace {

AdminRecord ReadOrBlank(Database &db, int number)
{
    if (auto admin = db.ReadAdministrator(number))
        return *admin;
    return AdminRecord {};
}

QString AddressText(const AdminRecord &end)
{
    QString address = end.Address1;
    for (const QString *field : { &end.Address2, &end.Address3, &end.Address4 }) {
        if (!field->isEmpty()) // fields come right-trimmed: blank reads as empty
            address += QStringLiteral(", ") + *field;
    }
    return address;
}

} // namespace

AdministratorText Administrators::AdministratorLines(Database &db, int number)
{
    if (number == 0)
        return {};
    AdminRecord current = ReadOrBlank(db, number);
    QString name = current.AdminName;
    // A chain that loops stops after five links like any other: the names then repeat.
    for (int links = 0; current.AdministeredBy != 0 && links < kMaxChain - 1; ++links) {
        current = ReadOrBlank(db, current.AdministeredBy);
        name += u'/' + current.AdminName;
    }
    return { name.left(kMaxTextLength), AddressText(current).left(kMaxTextLength) };
}

int Administrators::FindAdministrator(Database &db, const QString &code)
{
    const QByteArray wanted = Cp1252::encode(RecordBytes::Fit(code, kCodeLength));
    const RecordArray<DataFile::Cadm> codes(db);
    for (qint64 i = 1; i <= codes.Count(); ++i) {
        if (codes.Bytes(i) == wanted)
            return int(i);
    }
    return 0;
}
