/*
 * Checks how a random number becomes a letter sign for each language. Each language has a table
 * from a draw value n (1 to 55 in German, 1 to 52 in English) to a sign, so a sign's share of the
 * values is its chance. drawSign takes one number r from the random source and turns it into n =
 * floor(r × N + 1). ScriptedRandom feeds chosen numbers and records each call in trace, so a test
 * can see that a draw uses exactly one number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "ScriptedRandom.h"
#include "game/LetterDraw.h"

namespace kavrel {
namespace {

using test::ScriptedRandom;

// The sign of every draw value, n = 1 first, written band by band.
const std::string kGermanByValue =
    "EEEE"
    "NNN"
    "RRR"
    "III"
    "AAA"
    "TT"
    "SS"
    "LL"
    "UU"
    "GG"
    "HH"
    "OO"
    "BB"
    "MM"
    "KK"
    "CC"
    "DD"
    "*"
    "F"
    "P"
    "Z"
    "W"
    "V"
    "\xC4"
    "\xDC"
    "\xD6"
    "Y"
    "X"
    "J"
    "Q"
    "**";
// Counted the same way as the German table: E takes values 1 to 4, the joker 41, 51 and 52, for 52
// values in all.
const std::string kEnglishByValue =
    "EEEE"
    "RRR"
    "III"
    "AAA"
    "TTT"
    "NN"
    "OO"
    "SS"
    "LL"
    "CC"
    "UU"
    "DD"
    "PP"
    "MM"
    "GG"
    "HH"
    "BB"
    "*"
    "Y"
    "F"
    "V"
    "W"
    "K"
    "X"
    "J"
    "Z"
    "Q"
    "**";

// Reads the table back one value at a time, so comparing the result with the literal checks both
// the order and the range.
std::string signsOfAllValues(Language language) {
    std::string signs;
    for (int n = 1; n <= drawRange(language); ++n) signs += signOfDraw(language, n);
    return signs;
}

// Counts how often each sign occurs among all values, which is its chance out of drawRange.
std::map<char, int> odds(const std::string& signs) {
    std::map<char, int> count;
    for (char s : signs) ++count[s];
    return count;
}

TEST(LetterDraw, GermanTableMapsEveryValue) {
    ASSERT_EQ(drawRange(Language::German), 55);
    ASSERT_EQ(kGermanByValue.size(), 55u);
    EXPECT_EQ(signsOfAllValues(Language::German), kGermanByValue);
}

TEST(LetterDraw, EnglishTableMapsEveryValue) {
    ASSERT_EQ(drawRange(Language::English), 52);
    ASSERT_EQ(kEnglishByValue.size(), 52u);
    EXPECT_EQ(signsOfAllValues(Language::English), kEnglishByValue);
}

// The joker's three German values, 41, 54 and 55, add up to a single count of 3.
TEST(LetterDraw, GermanOdds) {
    const std::map<char, int> expected = {
        {'E', 4},    {'N', 3},    {'R', 3}, {'I', 3}, {'A', 3}, {'*', 3}, {'T', 2}, {'S', 2},
        {'L', 2},    {'U', 2},    {'G', 2}, {'H', 2}, {'O', 2}, {'B', 2}, {'M', 2}, {'K', 2},
        {'C', 2},    {'D', 2},    {'F', 1}, {'P', 1}, {'Z', 1}, {'W', 1}, {'V', 1}, {'\xC4', 1},
        {'\xDC', 1}, {'\xD6', 1}, {'Y', 1}, {'X', 1}, {'J', 1}, {'Q', 1}};
    EXPECT_EQ(odds(signsOfAllValues(Language::German)), expected);
}

TEST(LetterDraw, EnglishOddsWithoutUmlauts) {
    const std::map<char, int> expected = {
        {'E', 4}, {'R', 3}, {'I', 3}, {'A', 3}, {'T', 3}, {'*', 3}, {'N', 2}, {'O', 2}, {'S', 2},
        {'L', 2}, {'C', 2}, {'U', 2}, {'D', 2}, {'P', 2}, {'M', 2}, {'G', 2}, {'H', 2}, {'B', 2},
        {'Y', 1}, {'F', 1}, {'V', 1}, {'W', 1}, {'K', 1}, {'X', 1}, {'J', 1}, {'Z', 1}, {'Q', 1}};
    EXPECT_EQ(odds(signsOfAllValues(Language::English)), expected);
}

// In the German table Ü comes before Ö: 47 is Ä, 48 is Ü and 49 is Ö.
TEST(LetterDraw, ValueFortyOneIsTheJokerInBothLanguages) {
    EXPECT_EQ(signOfDraw(Language::German, 41), '*');
    EXPECT_EQ(signOfDraw(Language::English, 41), '*');
    EXPECT_EQ(signOfDraw(Language::German, 48), '\xDC');
    EXPECT_EQ(signOfDraw(Language::German, 49), '\xD6');
}

// n = integer part of (r * N + 1), for every n of both languages.
TEST(DrawSign, TurnsEachNumberIntoTheSignOfItsValue) {
    for (Language language : {Language::German, Language::English}) {
        const int range = drawRange(language);
        for (int n = 1; n <= range; ++n) {
            // forDraw scripts a number meant to give value n for this range, so each table entry
            // is reached through drawSign.
            ScriptedRandom random({ScriptedRandom::forDraw(n, range)});
            EXPECT_EQ(drawSign(language, random), signOfDraw(language, n)) << n;
            EXPECT_EQ(random.trace, "D") << "a draw never seeds";
        }
    }
}

TEST(DrawSign, EndsOfTheNumberRange) {
    const double belowOne = std::nextafter(1.0, 0.0);
    // 0.0 gives floor(0 × 55 + 1) = 1, and the double just below 1 gives floor(56 − ε) = 55. The
    // added 1e-9 stops 40/55 × 55 from rounding to just under 40, so the third number gives
    // exactly 41 and the fourth gives 40.
    ScriptedRandom random({0.0, belowOne, 40.0 / 55.0 + 1e-9, 39.0 / 55.0 + 1e-9});
    EXPECT_EQ(drawSign(Language::German, random), 'E');  // n = 1
    EXPECT_EQ(drawSign(Language::German, random), '*');  // n = 55
    EXPECT_EQ(drawSign(Language::German, random), '*');  // n = 41
    EXPECT_EQ(drawSign(Language::German, random), 'D');  // n = 40

    // Loads a fresh script, so the English draws start again from 0.0 and the double just below 1,
    // which gives 52.
    random.script({0.0, belowOne});
    EXPECT_EQ(drawSign(Language::English, random), 'E');  // n = 1
    EXPECT_EQ(drawSign(Language::English, random), '*');  // n = 52
}

TEST(DrawSign, NumbersOutsideTheContractDrawTheFirstValue) {
    // 1.0 would give 56, one past the table, and the negative, huge and NaN numbers also fall
    // outside; each of them draws value 1, 'E'.
    ScriptedRandom random({1.0, -0.25, 1e300, std::numeric_limits<double>::quiet_NaN()});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawSign(Language::German, random), 'E') << i;
}

}  // namespace
}  // namespace kavrel
