// Windows-1252 through Qt's codec: the game cannot read or write a file
// correctly without it.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kavrel
