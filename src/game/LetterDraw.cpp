#include "game/LetterDraw.h"

#include <array>
#include <cmath>
#include <string_view>

#include "game/Signs.h"

namespace kavrel {

namespace {

// The tables are written as the chain of tests they are defined by: a value
// below one of the band limits gets the sign of that band; above the bands
// every value has its own sign; whatever is left is the joker. So n = 41 (the
// gap between the bands and the single values) is the joker in both languages.
constexpr std::array<int, 17> kBandLimits = {5,  8,  11, 14, 17, 19, 21, 23, 25,
                                             27, 29, 31, 33, 35, 37, 39, 41};
constexpr int kFirstSingle = 42;

struct DrawTable {
    int range;                 // draw values 1..range
    std::string_view bands;    // one sign per band limit
    std::string_view singles;  // signs of 42, 43, ...
};

constexpr DrawTable kGerman{55, "ENRIATSLUGHOBMKCD", "FPZWV\xC4\xDC\xD6YXJQ"};
constexpr DrawTable kEnglish{52, "ERIATNOSLCUDPMGHB", "YFVWKXJZQ"};

const DrawTable& tableOf(Language language) {
    return language == Language::English ? kEnglish : kGerman;
}

}  // namespace

int drawRange(Language language) {
    return tableOf(language).range;
}

char signOfDraw(Language language, int n) {
    const DrawTable& table = tableOf(language);
    for (std::size_t band = 0; band < kBandLimits.size(); ++band)
        if (n < kBandLimits[band]) return table.bands[band];
    const int single = n - kFirstSingle;
    if (single >= 0 && single < static_cast<int>(table.singles.size()))
        return table.singles[single];
    return kJoker;
}

char drawSign(Language language, RandomSource& random) {
    double r = random.next();
    // A source that breaks its contract must not make the conversion below
    // undefined; treat such a number as the lowest one.
    if (!(r >= 0.0 && r < 1.0)) r = 0.0;
    const int n = static_cast<int>(std::floor(r * drawRange(language) + 1.0));
    return signOfDraw(language, n);
}

}  // namespace kavrel
