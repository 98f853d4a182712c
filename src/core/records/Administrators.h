#pragma once

#include <QString>

class Database;

// The two texts a copyright line gives for an administrator: the names of its chain joined by
// "/" and the address of the chain's end, the one to contact.
struct AdministratorText
{
    QString name;
    QString address;
};

// Copyright administrators as the songs name them, by record number in KVG-ADMT.
class Administrators
{
public:
    static constexpr int kMaxChain = 6;
    static constexpr int kMaxTextLength = 120;
    static constexpr int kCodeLength = 8;

    // Both texts empty for 0. A number outside the file, in a song or in a chain link, reads as
    // a blank record: a damaged record gives empty texts, never a stray read.
    static AdministratorText AdministratorLines(Database &db, int number);
    // The first administrator whose code (8 characters, blank-padded) equals code, 0 when none.
    // A shorter code is padded with blanks.
    static int FindAdministrator(Database &db, const QString &code);
};
