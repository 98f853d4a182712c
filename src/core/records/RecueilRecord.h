/*
 * Declares the in-memory form of one 66-byte songbook record with byte conversion both ways; a
 * record counts as in use only when its one-character flag is exactly "O".
 */
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One songbook of KVL-REC.
struct RecueilRecord
{
    static constexpr int kLength = 66;

    qint16 PublisherNumber = 0;
    QString NomRecueil;
    QString NomAbregeDuRecueil;
    QString NomEditeur;
    QString InUse;

    static RecueilRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;
    bool IsInUse() const { return InUse == QStringLiteral("O"); }
};
