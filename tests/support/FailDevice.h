#pragma once

#include <QIODevice>

// A full disk: passes the first limit bytes written on to the target, then fails every write
// with an error string, as a device with no room left would.
class FailDevice : public QIODevice
{
public:
    FailDevice(QIODevice &target, qint64 limit);

    static QString Reason();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice &m_target;
    qint64 m_left;
};
