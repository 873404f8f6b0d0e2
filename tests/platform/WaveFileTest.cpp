// Checking wave files before they reach the audio system.

#include <gtest/gtest.h>

#include "WaveFixtures.h"
#include "platform/WaveFile.h"

namespace kavrel {
namespace {

using namespace wave;

TEST(ParseWave, ValidPcm) {
    const QByteArray file = validWave();
    // validWave holds 2205 frames of 2 bytes, so dataSize is 4410. The data starts after the
    // 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data header: 12 + 24 + 8 = 44.
    const auto clip = parseWave(file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sample, WaveClip::Sample::Int16);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->bytesPerFrame, 2);
    EXPECT_EQ(clip->dataOffset, 44);
    EXPECT_EQ(clip->dataSize, 4410);
}

TEST(ParseWave, SkipsUnknownChunksAndPadding) {
    // The LIST body of 3 bytes is padded to 4, so that chunk takes 12 bytes and the parser must
    // skip the pad. With fmt at 24 bytes and the data header at 8, the offset is 12 + 12 + 24 + 8
    // = 56. A depth of 8 bits gives UInt8.
    const QByteArray file = riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 2, 44100, 8)) +
                                 chunk("data", QByteArray(10, '\x80')));
    const auto clip = parseWave(file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sample, WaveClip::Sample::UInt8);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->dataOffset, 12 + 12 + 24 + 8);
    EXPECT_EQ(clip->dataSize, 10);
}

TEST(ParseWave, FloatAndExtensible) {
    EXPECT_EQ(
        parseWave(riff(chunk("fmt ", fmtBody(3, 1, 48000, 32)) + chunk("data", QByteArray(8, 0))))
            ->sample,
        WaveClip::Sample::Float);
    // The fmt body grows by an extension of 22 bytes, matching its size field: 2 + 4 + 2 + 14. The
    // test only checks that it is accepted.
    const QByteArray extensible = fmtBody(0xFFFE, 1, 48000, 16) + le16(22) + le16(16) + le32(4) +
                                  le16(1) + QByteArray(14, '\0');
    EXPECT_TRUE(parseWave(riff(chunk("fmt ", extensible) + chunk("data", QByteArray(8, 0)))));
}

TEST(ParseWave, DataCutToWhatTheFileHolds) {
    QByteArray file = validWave();
    // 4410 - 1001 = 3409 bytes of data remain. Although the chunk still declares 4410, the size is
    // cut to what the file holds and rounded down to whole 2-byte frames, giving 3408 = 4410 -
    // 1002.
    file.chop(1001);  // a truncated copy: whole frames of what is left
    const auto clip = parseWave(file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->dataSize, 4410 - 1002);
}

struct BadWave {
    const char* name;
    QByteArray file;
};

class ParseBadWave : public ::testing::TestWithParam<BadWave> {};

TEST_P(ParseBadWave, IsRefused) {
    EXPECT_FALSE(parseWave(GetParam().file).has_value());
}

// left(12) is the RIFF header alone, left(30) ends inside fmt, and left(44) has a data header but
// no samples. JUNK declares 0xFFFFFFFF bytes, far past the end of the file. For HalfAFrame, 2
// channels of 16 bits make 4-byte frames, so 3 bytes hold no whole frame.
INSTANTIATE_TEST_SUITE_P(
    Damage, ParseBadWave,
    ::testing::Values(
        BadWave{"Empty", QByteArray()}, BadWave{"Text", "this is not a sound"},
        BadWave{"HeaderOnly", validWave().left(12)}, BadWave{"CutInFmt", validWave().left(30)},
        BadWave{"NoSamples", validWave().left(44)},
        BadWave{"NoFmt", riff(chunk("data", QByteArray(8, 0)))},
        BadWave{"DataBeforeFmt",
                riff(chunk("data", QByteArray(8, 0)) + chunk("fmt ", fmtBody(1, 1, 8000, 16)))},
        BadWave{"Compressed",
                riff(chunk("fmt ", fmtBody(2, 1, 8000, 16)) + chunk("data", QByteArray(8, 0)))},
        BadWave{"TwentyFourBits",
                riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + chunk("data", QByteArray(9, 0)))},
        BadWave{"NoChannels",
                riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + chunk("data", QByteArray(8, 0)))},
        BadWave{"SixChannels",
                riff(chunk("fmt ", fmtBody(1, 6, 8000, 16)) + chunk("data", QByteArray(24, 0)))},
        BadWave{"ZeroRate",
                riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", QByteArray(8, 0)))},
        BadWave{"HugeChunkSize", "RIFF" + le32(100) + "WAVE" + "JUNK" + le32(0xFFFFFFFF) + "xx"},
        BadWave{"HalfAFrame",
                riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", QByteArray(3, 0)))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrel
