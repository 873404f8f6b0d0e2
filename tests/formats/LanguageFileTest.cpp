// The language file "Kavrel.ini".

#include <gtest/gtest.h>

#include "FileFixture.h"
#include "language/LanguageFile.h"
#include "platform/TextFile.h"

namespace kavrel {
namespace {

struct LanguageCase {
    const char* name;
    std::string bytes;
    std::optional<Sprache> sprache;
};

class ReadLanguageFile : public FileFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ReadLanguageFile, ByItsFirstItem) {
    put("Kavrel.ini", GetParam().bytes);
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), GetParam().sprache);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLanguageFile,
    ::testing::Values(LanguageCase{"English", "english\r\n", Sprache::English},
                      LanguageCase{"Deutsch", "deutsch\r\n", Sprache::Deutsch},
                      LanguageCase{"CapitalIsGerman", "English\r\n", Sprache::Deutsch},
                      LanguageCase{"OtherTextIsGerman", "francais\r\n", Sprache::Deutsch},
                      LanguageCase{"NoLineEnd", "english", Sprache::English},
                      LanguageCase{"BlanksAround", "  english  \r\n", Sprache::English},
                      LanguageCase{"Quoted", "\"english\"\r\n", Sprache::English},
                      LanguageCase{"FirstItemOnly", "english,deutsch\r\n", Sprache::English},
                      LanguageCase{"CrWithoutLf", "english\r", Sprache::English},
                      LanguageCase{"ByteOrderMarkIsGerman",
                                   "\xEF\xBB\xBF"
                                   "english\r\n",
                                   Sprache::Deutsch},
                      LanguageCase{"Utf16IsGerman", std::string("e\0n\0g\0", 6), Sprache::Deutsch},
                      LanguageCase{"EmptyLineIsAnEmptyItem", "\r\n", Sprache::Deutsch},
                      LanguageCase{"EmptyFileAsks", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class LanguageFile : public FileFixture {};

TEST_F(LanguageFile, MissingFileOrADirectoryAsks) {
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), std::nullopt);
    makeDirectory("Kavrel.ini");
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), std::nullopt);
}

TEST_F(LanguageFile, WritesOneLine) {
    ASSERT_TRUE(writeLanguageFile(path("Kavrel.ini"), Sprache::English));
    EXPECT_EQ(bytesOf("Kavrel.ini"), "english\r\n");
    ASSERT_TRUE(writeLanguageFile(path("Kavrel.ini"), Sprache::Deutsch));
    EXPECT_EQ(bytesOf("Kavrel.ini"), "deutsch\r\n");
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), Sprache::Deutsch);
    EXPECT_EQ(entries(), QStringList{"Kavrel.ini"});
}

TEST_F(LanguageFile, FailedWriteLeavesTheOldFile) {
    put("Kavrel.ini", "deutsch\r\n");
    {
        faults::ScopedFileFault fault(faults::FileFault::Write);
        EXPECT_FALSE(writeLanguageFile(path("Kavrel.ini"), Sprache::English));
    }
    EXPECT_EQ(bytesOf("Kavrel.ini"), "deutsch\r\n");
    EXPECT_EQ(entries(), QStringList{"Kavrel.ini"});
    put("plain", "x");
    EXPECT_FALSE(writeLanguageFile(path("plain/Kavrel.ini"), Sprache::English));
}

TEST(LanguageFileName, IsBare) {
    EXPECT_EQ(languageFileName(), "Kavrel.ini");
}

}  // namespace
}  // namespace kavrel
