// Printing lines and numbers, and spelling a field so it reads back as it was.

#include <gtest/gtest.h>

#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {
namespace {

TEST(TextWriter, EndsEveryLineWithCrLf) {
    TextWriter out;
    // Each printLine appends CR LF, so an empty line is just CR LF.
    out.printLine("deutsch");
    out.printLine("");
    EXPECT_EQ(out.bytes(), "deutsch\r\n\r\n");
}

TEST(TextWriter, PrintsNumbersWithABlankOnEachSide) {
    TextWriter out;
    out.printNumber(2);
    out.printNumber(10);
    out.printNumber(0);
    out.printNumber(-2);
    // Each number has a blank after it and then CR LF. A non-negative number also gets a blank
    // before it, while a negative number's minus sign takes that blank's place: "-2 ".
    EXPECT_EQ(out.bytes(), " 2 \r\n 10 \r\n 0 \r\n-2 \r\n");
}

class FieldText : public ::testing::TestWithParam<std::string> {};

TEST_P(FieldText, ReadsBackExactly) {
    const std::string value = GetParam();
    const auto text = fieldText(value);
    ASSERT_TRUE(text.has_value());
    // The spelling is followed by ",NEXT" and must read back as the value with NEXT as a separate
    // field. So the spelling must end exactly where its field ends.
    const std::string line = *text + ",NEXT\r\n";
    TextReader reader(line);
    EXPECT_EQ(reader.readField(), value);
    EXPECT_EQ(reader.readField(), "NEXT");
    EXPECT_TRUE(reader.atEnd());
}

INSTANTIATE_TEST_SUITE_P(Values, FieldText,
                         ::testing::Values("Gast", "", "Meier, Hans", "  Gast", "Gast  ", "   ",
                                           "A\"B", "O'Brien", "A\r\nB", "\xC4rger"));

TEST(FieldText, PlainValuesAreWrittenAsTheyAre) {
    EXPECT_EQ(fieldText("Gast"), "Gast");
    EXPECT_EQ(fieldText("A\"B"), "A\"B");
    // Quotes are added only when needed. A comma forces them, while a bare inner quote is kept
    // because the reader keeps a quote inside a field.
    EXPECT_EQ(fieldText("Meier, Hans"), "\"Meier, Hans\"");
}

TEST(FieldText, RefusesWhatNoSpellingCarries) {
    // A leading quote would open a quoted field. With a comma, or with a leading blank that needs
    // quoting, the value would have to be quoted, but the reader ends a quoted field at its inner
    // quote. No spelling carries these values back.
    EXPECT_EQ(fieldText("\"Gast"), std::nullopt);
    EXPECT_EQ(fieldText("\""), std::nullopt);
    EXPECT_EQ(fieldText("A\"B,C"), std::nullopt);
    EXPECT_EQ(fieldText(" A\"B"), std::nullopt);
}

}  // namespace
}  // namespace kavrel
