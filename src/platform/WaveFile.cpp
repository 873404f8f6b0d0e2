#include "platform/WaveFile.h"

#include <algorithm>

// Written by hand because Qt Multimedia 6.4 offers its wave decoder only
// behind QSoundEffect, whose sample cache can hang when a file fails to
// decode. The checks are few: just enough that what goes to the audio sink
// is well-formed.

namespace kavrel {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint32_t le32(QByteArrayView b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(QByteArrayView b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

bool tagAt(QByteArrayView b, qsizetype at, const char (&tag)[5]) {
    return b.sliced(at, 4) == QByteArrayView(tag, 4);
}

struct Format {
    std::uint16_t coding = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<Format> readFormat(QByteArrayView chunk) {
    if (chunk.size() < 16) return std::nullopt;
    Format f{le16(chunk, 0), le16(chunk, 2), int(le32(chunk, 4)), le16(chunk, 12), le16(chunk, 14)};
    // WAVE_FORMAT_EXTENSIBLE names the real coding in the first two bytes of
    // its sub-format GUID.
    if (f.coding == kExtensible) {
        if (chunk.size() < 26) return std::nullopt;
        f.coding = le16(chunk, 24);
    }
    return f;
}

std::optional<WaveClip::Sample> sampleOf(const Format& f) {
    if (f.coding == kPcm && f.bits == 8) return WaveClip::Sample::UInt8;
    if (f.coding == kPcm && f.bits == 16) return WaveClip::Sample::Int16;
    if (f.coding == kPcm && f.bits == 32) return WaveClip::Sample::Int32;
    if (f.coding == kFloat && f.bits == 32) return WaveClip::Sample::Float;
    return std::nullopt;
}

}  // namespace

std::optional<WaveClip> parseWave(QByteArrayView file) {
    if (file.size() < 12 || !tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const qsizetype declared = qsizetype(le32(file, at + 4));
        const qsizetype body = at + 8;
        const qsizetype present = std::min(declared, file.size() - body);
        if (tagAt(file, at, "fmt ")) {
            format = readFormat(file.sliced(body, present));
        } else if (tagAt(file, at, "data")) {
            if (!format) return std::nullopt;
            const auto sample = sampleOf(*format);
            const bool sane = sample && format->channels >= 1 && format->channels <= 2 &&
                              format->sampleRate >= 8000 && format->sampleRate <= 192000 &&
                              format->blockAlign == format->channels * format->bits / 8;
            if (!sane) return std::nullopt;
            const qsizetype frames = present / format->blockAlign;
            if (frames == 0) return std::nullopt;
            return WaveClip{
                *sample, format->channels,           format->sampleRate, format->blockAlign,
                body,    frames * format->blockAlign};
        }
        // Chunks are padded to an even size.
        at = body + declared + (declared & 1);
    }
    return std::nullopt;
}

}  // namespace kavrel
