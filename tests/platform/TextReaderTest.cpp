// The field and line rules that every file of the game is read by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextReader.h"

namespace kavrel {
namespace {

// Relies on readField returning a value whenever atEnd is false; ReadingPastTheEndFails checks the
// other side of that rule.
std::vector<std::string> allFields(std::string_view text) {
    TextReader reader(text);
    std::vector<std::string> fields;
    while (!reader.atEnd()) fields.emplace_back(*reader.readField());
    return fields;
}

// The same loop as allFields, but taking whole lines.
std::vector<std::string> allLines(std::string_view text) {
    TextReader reader(text);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.emplace_back(*reader.readLine());
    return lines;
}

using Fields = std::vector<std::string>;

// name becomes the gtest test name through the lambda below, so it must be a valid identifier.
struct FieldCase {
    const char* name;
    std::string text;
    Fields fields;
};

class FieldRule : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRule, ReadsFieldsUntilTheEnd) {
    EXPECT_EQ(allFields(GetParam().text), GetParam().fields);
}

// Rules to note: a quoted field keeps commas, blanks and line ends; text after a closing quote is
// dropped up to the next comma; an unclosed quote runs to the end; a trailing comma or trailing
// blanks give an empty field. "\xDC" is split from "BEL" because a hex escape would swallow the
// hex digits B and E. The NUL case uses std::string(ptr, 5) because a plain literal would stop at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRule,
    ::testing::Values(
        FieldCase{"EmptyFile", "", {}}, FieldCase{"OneWordCrLf", "HAUS\r\n", {"HAUS"}},
        FieldCase{"NoFinalLineEnd", "HAUS", {"HAUS"}},
        FieldCase{"CommasSplitALine", "HAUS\r\nBAUM,ZELT\r\n", {"HAUS", "BAUM", "ZELT"}},
        FieldCase{"LoneLf", "HAUS\nBAUM\n", {"HAUS", "BAUM"}},
        FieldCase{"LoneCr", "HAUS\rBAUM\r", {"HAUS", "BAUM"}},
        FieldCase{"LeadingBlanksSkipped", "   HAUS\r\n", {"HAUS"}},
        FieldCase{"TrailingBlanksDropped", "HAUS   ,  BAUM  \r\n", {"HAUS", "BAUM"}},
        FieldCase{"InnerBlanksKept", "A B C\r\n", {"A B C"}},
        FieldCase{
            "QuotedFieldHoldsCommas", "\"Meier, Hans\",14,512\r\n", {"Meier, Hans", "14", "512"}},
        FieldCase{"QuotedFieldKeepsBlanks", "\"  Gast  \"\r\n", {"  Gast  "}},
        FieldCase{"QuotedFieldSpansLines", "\"A\r\nB\",C\r\n", {"A\r\nB", "C"}},
        FieldCase{"TextAfterClosingQuoteDropped", "\"AB\"CD,EF\r\n", {"AB", "EF"}},
        FieldCase{"UnclosedQuoteRunsToTheEnd", "\"AB,CD\r\nEF", {"AB,CD\r\nEF"}},
        FieldCase{"QuoteInsideAFieldIsKept", "A\"B,C\r\n", {"A\"B", "C"}},
        FieldCase{"EmptyLineIsAnEmptyField", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        FieldCase{"TrailingCommaGivesAnEmptyField", "A,\r\n", {"A", ""}},
        FieldCase{"BlanksOnlyAtTheEnd", "A\r\n   ", {"A", ""}},
        FieldCase{"CountLine", " 2 \r\nGast,14,512\r\n", {"2", "Gast", "14", "512"}},
        FieldCase{"HighBytesAreLetters",
                  "\xC4RGER\r\n\xDC"
                  "BEL\r\n",
                  {"\xC4RGER",
                   "\xDC"
                   "BEL"}},
        FieldCase{"NulBytesAreKept", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the last field is read, atEnd is true, and both readers give nullopt rather than an empty
// string.
TEST(TextReader, ReadingPastTheEndFails) {
    TextReader reader("A\r\n");
    EXPECT_EQ(reader.readField(), "A");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readField(), std::nullopt);
    EXPECT_EQ(reader.readLine(), std::nullopt);
}

TEST(TextReader, EmptyTextIsAtEndAtOnce) {
    TextReader reader("");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readField(), std::nullopt);
    EXPECT_EQ(reader.readLine(), std::nullopt);
}

// readLine strips only the line end. Blanks and quotes stay, and a quoted comma is not
// interpreted.
TEST(TextReader, LinesEndAtCrLfLoneLfAndLoneCr) {
    EXPECT_EQ(allLines(" 2 \r\nGast,14,512\nKavrel,9,230\rX"),
              (Fields{" 2 ", "Gast,14,512", "Kavrel,9,230", "X"}));
    EXPECT_EQ(allLines("A\r\n\r\nB"), (Fields{"A", "", "B"}));
    EXPECT_EQ(allLines("\"A,B\"  \r\n"), (Fields{"\"A,B\"  "}));
}

// readLine and readField share one position. After the count line is taken raw, fields continue
// from the next line.
TEST(TextReader, FieldsAndLinesMix) {
    TextReader reader(" 3 \r\nA,1,2\r\n");
    EXPECT_EQ(reader.readLine(), " 3 ");
    EXPECT_EQ(reader.readField(), "A");
    EXPECT_EQ(reader.readField(), "1");
    EXPECT_EQ(reader.readField(), "2");
    EXPECT_TRUE(reader.atEnd());
}

struct NumberCase {
    const char* text;
    double value;
};

// Gives gtest a readable form of the parameter in failure output; the quotes make blanks visible.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NumericValue : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumericValue, IsTheNumberAtTheStart) {
    // The expected values trace the rules. Leading blanks are skipped; a sign, fraction and
    // exponent are accepted; trailing text is ignored. "1,5" gives 1 since a comma is no decimal
    // point. "1e" gives 1, and no digits at all gives 0. "1e-999" underflows to 0.
    EXPECT_EQ(numericValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericValue,
    ::testing::Values(NumberCase{" 2 ", 2}, NumberCase{"512", 512}, NumberCase{"   10", 10},
                      NumberCase{"-3", -3}, NumberCase{"+7", 7}, NumberCase{"12abc", 12},
                      NumberCase{"2.5", 2.5}, NumberCase{".5", 0.5}, NumberCase{"1,5", 1},
                      NumberCase{"1e3", 1000}, NumberCase{"1e", 1}, NumberCase{"", 0},
                      NumberCase{"   ", 0}, NumberCase{"abc", 0}, NumberCase{"-", 0},
                      NumberCase{".", 0}, NumberCase{"- 3", 0}, NumberCase{"\xFF\x01", 0},
                      NumberCase{"1e-999", 0}));

// Overflow gives infinity of the matching sign, whether from an exponent or from 400 nines.
TEST(NumericValue, HugeNumbersAreInfiniteNotGarbage) {
    EXPECT_EQ(numericValue("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("-1e999"), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace kavrel
