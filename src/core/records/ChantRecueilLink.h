#pragma once

#include <QByteArray>
#include <QByteArrayView>

// One song in one songbook (KVL-CREC). A removed link keeps its place with all three fields 0.
struct ChantRecueilLink
{
    static constexpr int kLength = 6;

    qint16 Songbook = 0;
    qint16 Song = 0;
    qint16 NumberInSongbook = 0;

    static ChantRecueilLink FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;
    // Readers skip links whose songbook or song is below 1.
    bool IsLive() const { return Songbook >= 1 && Song >= 1; }
};
