// The language file "Kavrel.ini".

#include <gtest/gtest.h>

#include "FileFixture.h"
#include "language/LanguageFile.h"
#include "platform/TextFile.h"

namespace kavrel {
namespace {

// A file's bytes and the language readLanguageFile is expected to give; nullopt means the player
// is asked.
struct LanguageCase {
    const char* name;
    std::string bytes;
    std::optional<Language> language;
};

class ReadLanguageFile : public FileFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ReadLanguageFile, ByItsFirstItem) {
    put("Kavrel.ini", GetParam().bytes);
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), GetParam().language);
}

// Only the first field decides: exactly english in small letters gives English, and any other
// field, including an empty one from a blank line, gives German. A byte order mark or UTF-16 bytes
// are not stripped, so such files give German, and only a file with no field at all gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLanguageFile,
    ::testing::Values(LanguageCase{"English", "english\r\n", Language::English},
                      LanguageCase{"Deutsch", "deutsch\r\n", Language::German},
                      LanguageCase{"CapitalIsGerman", "English\r\n", Language::German},
                      LanguageCase{"OtherTextIsGerman", "francais\r\n", Language::German},
                      LanguageCase{"NoLineEnd", "english", Language::English},
                      LanguageCase{"BlanksAround", "  english  \r\n", Language::English},
                      LanguageCase{"Quoted", "\"english\"\r\n", Language::English},
                      LanguageCase{"FirstItemOnly", "english,deutsch\r\n", Language::English},
                      LanguageCase{"CrWithoutLf", "english\r", Language::English},
                      LanguageCase{"ByteOrderMarkIsGerman",
                                   "\xEF\xBB\xBF"
                                   "english\r\n",
                                   Language::German},
                      LanguageCase{"Utf16IsGerman", std::string("e\0n\0g\0", 6), Language::German},
                      LanguageCase{"EmptyLineIsAnEmptyItem", "\r\n", Language::German},
                      LanguageCase{"EmptyFileAsks", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class LanguageFile : public FileFixture {};

// A directory at the file's path is read like a missing file.
TEST_F(LanguageFile, MissingFileOrADirectoryAsks) {
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), std::nullopt);
    makeDirectory("Kavrel.ini");
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), std::nullopt);
}

// Each write replaces the whole file with one CR LF line and leaves no temporary file beside it.
TEST_F(LanguageFile, WritesOneLine) {
    ASSERT_TRUE(writeLanguageFile(path("Kavrel.ini"), Language::English));
    EXPECT_EQ(bytesOf("Kavrel.ini"), "english\r\n");
    ASSERT_TRUE(writeLanguageFile(path("Kavrel.ini"), Language::German));
    EXPECT_EQ(bytesOf("Kavrel.ini"), "deutsch\r\n");
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), Language::German);
    EXPECT_EQ(entries(), QStringList{"Kavrel.ini"});
}

TEST_F(LanguageFile, FailedWriteLeavesTheOldFile) {
    put("Kavrel.ini", "deutsch\r\n");
    {
        // Confined to this block, so the old file is read back without the fault.
        faults::ScopedFileFault fault(faults::FileFault::Write);
        EXPECT_FALSE(writeLanguageFile(path("Kavrel.ini"), Language::English));
    }
    EXPECT_EQ(bytesOf("Kavrel.ini"), "deutsch\r\n");
    EXPECT_EQ(entries(), QStringList{"Kavrel.ini"});
    // A regular file named plain stands where a directory is needed, so the write must fail
    // without any injected fault.
    put("plain", "x");
    EXPECT_FALSE(writeLanguageFile(path("plain/Kavrel.ini"), Language::English));
}

// No directory part, only the file name.
TEST(LanguageFileName, IsBare) {
    EXPECT_EQ(languageFileName(), "Kavrel.ini");
}

}  // namespace
}  // namespace kavrel
