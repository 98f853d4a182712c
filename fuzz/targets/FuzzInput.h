#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Splits one fuzz input into the parts a target needs (several files, a choice, a search text).
// A part is a 32-bit little-endian length and that many bytes; a length past the end takes what
// is left, and parts past the end are empty. The fuzzer and the replay test split the same way,
// so a kept input means the same files under either compiler, and a seed is the demo's files
// written one after the other with their lengths.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size);

    QByteArray Take();
    // One byte, 0 when the input is used up.
    uint8_t TakeByte();
    bool Empty() const { return m_at >= m_size; }

    // The part as Take reads it back, for the seeds.
    static QByteArray Part(const QByteArray &bytes);

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};
