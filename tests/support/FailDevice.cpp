#include "FailDevice.h"

FailDevice::FailDevice(QIODevice &target, qint64 limit)
    : m_target(target)
    , m_left(limit)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString FailDevice::Reason()
{
    return QStringLiteral("Plus de place sur le périphérique");
}

qint64 FailDevice::readData(char *, qint64)
{
    return -1;
}

qint64 FailDevice::writeData(const char *data, qint64 size)
{
    const qint64 passed = qMin(size, m_left);
    if (passed > 0 && m_target.write(data, passed) != passed)
        return -1;
    m_left -= passed;
    if (passed < size) {
        setErrorString(Reason());
        return -1;
    }
    return size;
}
