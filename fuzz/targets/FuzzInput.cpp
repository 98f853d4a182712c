/*
 * Reads parts in order from a cursor over the caller's buffer, which must outlive the FuzzInput;
 * Part writes the same prefix, so a seed reads back exactly.
 */
#include "FuzzInput.h"

FuzzInput::FuzzInput(const uint8_t *data, size_t size)
    : m_data(data)
    , m_size(size)
{ }

QByteArray FuzzInput::Take()
{
    size_t length = 0;
    // Little-endian: the bytes 05 00 00 00 give 5; a byte past the end counts as 0, so a cut
    // prefix gives a short length.
    for (int i = 0; i < 4; ++i)
        length |= size_t(TakeByte()) << (8 * i);
    const size_t left = m_size - m_at;
    // With 3 bytes left and a length of 10, the part is those 3 bytes and the input is used up.
    if (length > left)
        length = left;
    QByteArray part(reinterpret_cast<const char *>(m_data + m_at), qsizetype(length));
    m_at += length;
    return part;
}

uint8_t FuzzInput::TakeByte()
{
    return m_at < m_size ? m_data[m_at++] : 0;
}

QByteArray FuzzInput::Part(const QByteArray &bytes)
{
    QByteArray part;
    const quint32 length = quint32(bytes.size());
    for (int i = 0; i < 4; ++i)
        part.append(char((length >> (8 * i)) & 0xFF));
    return part + bytes;
}
