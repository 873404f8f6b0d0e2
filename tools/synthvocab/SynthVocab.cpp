/*
 * Draws each word's length from the weights, then its letters from the German draw, and counts a
 * word only when it is new to its length's set; the sets are finally joined longest group first.
 */
#include "SynthVocab.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "game/LetterDraw.h"
#include "game/Signs.h"

namespace kavrel {

namespace {

// Words per length 3..13 in the German list, as relative weights.
constexpr std::array<double, 11> kLengthWeights = {275,   1456,  4163,  8352,  13781, 21337,
                                                   30754, 37980, 42705, 43645, 37898};
// The distribution yields an index 0..10, and the word length is index plus kShortest: index 0
// gives 3 letters, index 10 gives 13.
constexpr int kShortest = 3;

}  // namespace

std::string syntheticVocabulary(std::size_t words, unsigned seed) {
    std::mt19937 random(seed);
    std::discrete_distribution<int> length(kLengthWeights.begin(), kLengthWeights.end());
    std::uniform_int_distribution<int> draw(1, drawRange(Language::German));
    auto letter = [&] {
        // A drawn joker is drawn again, so the other signs keep their relative draw frequencies.
        for (;;)
            if (const char sign = signOfDraw(Language::German, draw(random)); sign != kJoker)
                return sign;
    };
    // A set per length keeps each group sorted and free of repeats.
    std::array<std::set<std::string>, kLengthWeights.size()> byLength;
    for (std::size_t made = 0; made < words;) {
        const int n = length(random);
        std::string word;
        for (int i = 0; i < n + kShortest; ++i) word += letter();
        // A repeated word leaves `made` unchanged, so the loop stops only at `words` distinct
        // words.
        if (byLength[n].insert(std::move(word)).second) ++made;
    }
    std::string file;
    for (auto group = byLength.rbegin(); group != byLength.rend(); ++group)
        for (const std::string& word : *group) file.append(word).append("\r\n");
    return file;
}

}  // namespace kavrel
