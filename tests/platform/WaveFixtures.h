#pragma once
// Wave files made in memory, whole or damaged in the ways a player's disk can
// damage them.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace kavrel::wave {

inline QByteArray le32(std::uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le16(std::uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray c = QByteArray(id, 4) + le32(std::uint32_t(body.size())) + body;
    if (body.size() % 2) c.append('\0');
    return c;
}

inline QByteArray fmtBody(int coding, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return le16(std::uint16_t(coding)) + le16(std::uint16_t(channels)) + le32(std::uint32_t(rate)) +
           le32(std::uint32_t(rate * align)) + le16(std::uint16_t(align)) +
           le16(std::uint16_t(bits));
}

inline QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// A tenth of a second of 16-bit mono at 22050 Hz: a small, valid chime.
inline QByteArray validWave() {
    QByteArray samples(2205 * 2, '\0');
    for (int i = 0; i < 2205; ++i)
        qToLittleEndian(std::int16_t((i % 50) * 400 - 10000), samples.data() + 2 * i);
    return riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", samples));
}

}  // namespace kavrel::wave
