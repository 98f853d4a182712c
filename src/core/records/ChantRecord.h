#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One song of KVL-CHT (and of the publisher's KVG-CHT). The song number is its record number.
struct ChantRecord
{
    static constexpr int kLength = 303;

    QString Titre1;
    QString Titre2;
    QString Titre1Trdn;
    QString Titre2Trdn;
    QString Auteur1;
    QString Auteur2;
    QString References;
    QString Source;
    QString Cle;
    QString Tempo;
    qint16 CopyrightYear = 0;
    qint16 CopyrightAdmin = 0;
    qint16 TranslationYear = 0;
    qint16 TranslationAdmin = 0;
    QString SeriesLetter;
    qint16 TextNumber = 0;
    QByteArray reserved = QByteArray(6, ' ');

    static ChantRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;

    // Titre1Trdn when it is not empty, otherwise Titre1.
    QString DisplayTitle() const;
    bool IsUserSong() const { return SeriesLetter == QStringLiteral("S"); }
};
