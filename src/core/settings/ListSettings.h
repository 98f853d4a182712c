#pragma once

#include <QString>

// The four-line list settings file of one database (KVL-PLP).
class ListSettings
{
public:
    QString ContractNumber;
    QString ListTitle;
    QString ListSubtitle;
    int SavedListNumber = 0;

    ListSettings() { SetDefaults(); }
    void SetDefaults();
    // Creates the file empty when missing; lines the file lacks keep their defaults.
    void Load(const QString &path);
    bool Save(const QString &path) const;

    static QString DefaultListTitle();
};
