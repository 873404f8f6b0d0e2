#pragma once
// The layout of a RIFF/WAVE sound file, checked before any of it reaches the
// audio system: a missing, empty or damaged file is refused here and simply
// not played.

#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace kavrel {

struct WaveClip {
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 0;    // 1 or 2
    int sampleRate = 0;  // frames per second, 8000..192000
    int bytesPerFrame = 0;
    // The sample bytes inside the file: whole frames only, cut to what the
    // file really holds when its data chunk claims more.
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;  // > 0
};

// The clip in `file`, or nothing when it is not a playable PCM wave: no RIFF
// header, no "fmt " or "data" chunk, a coding other than integer PCM of 8, 16
// or 32 bits or float PCM of 32 bits, an odd channel count or rate, or no
// whole frame of samples.
std::optional<WaveClip> parseWave(QByteArrayView file);

}  // namespace kavrel
