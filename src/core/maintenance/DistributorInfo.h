#pragma once

#include <QString>

// Who distributes the program: the identification lines and link targets of the about box and
// the product's web page. A distributor edits the file "distributor.ini" of the program's data
// folder (windows-1252 text, one "Key=Value" per line, ";" starts a comment); keys the file
// lacks keep the defaults, which name the Cantrelo project itself.
struct DistributorInfo
{
    QString Copyright;
    QString Address1;
    QString Address2;
    QString Telephone;
    QString Email;
    QString WebSite;
    QString ProductPage;

    static DistributorInfo Defaults();
    static DistributorInfo Load(const QString &path);
};
