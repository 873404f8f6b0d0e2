// Windows-1252 through Qt's codec: the game cannot read or write a file
// correctly without it.

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/Cp1252.h"

namespace kavrel {
namespace {

TEST(Cp1252, CodecIsAvailable) {
    ASSERT_TRUE(cp1252Available())
        << "Qt offers no windows-1252 codec (built without ICU?): no vocabulary, Top 10 or "
           "language file can be read or written correctly.";
}

TEST(Cp1252, UmlautsAreTheTileBytes) {
    EXPECT_EQ(encodeCp1252(QStringLiteral(u"ÄÖÜ")), "\xC4\xD6\xDC");
    EXPECT_EQ(decodeCp1252("\xC4\xD6\xDC"), QStringLiteral(u"ÄÖÜ"));
    EXPECT_EQ(decodeCp1252("\x80"), QStringLiteral(u"€"));
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    EXPECT_EQ(encodeCp1252(decodeCp1252(all)), all);
}

TEST(Cp1252, RefusesCharactersOutsideTheCodePage) {
    EXPECT_EQ(encodeCp1252(QStringLiteral(u"ŁÓDŹ")), std::nullopt);
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("A\xF0\x9F\x98\x80")), std::nullopt);  // emoji
    EXPECT_FALSE(fitsCp1252(QStringLiteral(u"Ω")));
    EXPECT_TRUE(fitsCp1252(QStringLiteral(u"Straße €")));
    EXPECT_EQ(encodeCp1252(QString()), std::string());
}

// Text in the range Windows-1252 shares with Latin-1 takes a shorter way than
// the rest; both must give exactly what the codec gives.
TEST(Cp1252, AgreesWithTheCodecEverywhere) {
    QStringDecoder decoder("windows-1252");
    for (int b = 0; b < 256; ++b) {
        const std::string alone(1, char(b));
        const std::string mixed = "A\xC4" + alone + "z";
        EXPECT_EQ(decodeCp1252(alone), decoder(QByteArray(alone.data(), 1))) << "byte " << b;
        EXPECT_EQ(decodeCp1252(mixed), decoder(QByteArray(mixed.data(), 4))) << "byte " << b;
    }
    for (char32_t code = 0; code < 0x3000; ++code) {
        const QString text = QStringLiteral("a\u00DF") + QString::fromUcs4(&code, 1);
        QStringEncoder encoder("windows-1252");
        const QByteArray expected = encoder(text);
        const std::optional<std::string> bytes = encodeCp1252(text);
        if (encoder.hasError()) {
            EXPECT_EQ(bytes, std::nullopt) << "U+" << std::hex << unsigned(code);
        } else {
            EXPECT_EQ(bytes, expected.toStdString()) << "U+" << std::hex << unsigned(code);
        }
    }
}

// What a text editor saves as UTF-8 comes back as the code page's bytes;
// anything that is not such a file, or that the code page cannot carry,
// is left as it is (nothing).
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> cp1252;
};

class Utf8AsCp1252 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8AsCp1252, ConvertsOnlyWhatIsUtf8AndFits) {
    EXPECT_EQ(utf8AsCp1252(GetParam().bytes), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8AsCp1252,
    ::testing::Values(Utf8Case{"Ascii", "HAUS\r\n", std::nullopt},
                      Utf8Case{"Empty", "", std::nullopt},
                      Utf8Case{"AsciiAfterTheMark", "\xEF\xBB\xBFHAUS\r\n", "HAUS\r\n"},
                      Utf8Case{"OnlyTheMark", "\xEF\xBB\xBF", ""},
                      Utf8Case{"Umlauts", "\xC3\x84RGER \xE2\x82\xAC\r\n", "\xC4RGER \x80\r\n"},
                      Utf8Case{"UmlautsAfterTheMark", "\xEF\xBB\xBF\xC3\x9C", "\xDC"},
                      Utf8Case{"CodePageBytes", "\xC4RGER\r\n", std::nullopt},
                      Utf8Case{"CutOffAtTheEnd", "\xC3\x84RGER\xC3", std::nullopt},
                      Utf8Case{"OutsideTheCodePage", "\xC5\x81\xC3\x93\x44\xC5\xB9", std::nullopt},
                      Utf8Case{"CodePageBytesAfterTheMark", "\xEF\xBB\xBF\xC4RGER", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrel
