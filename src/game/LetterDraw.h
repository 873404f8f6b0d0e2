#pragma once
// The weighted letter tables of both languages.

#include "game/Language.h"
#include "game/RandomSource.h"

namespace kavrel {

// Number of equally likely values of a draw: 55 in German, 52 in English.
int drawRange(Language language);

// The sign of draw value n (1 <= n <= drawRange(language)), e.g. n = 41 is the
// joker in both languages.
char signOfDraw(Language language, int n);

// drawSign: one sign from the generator's next number; does not seed.
char drawSign(Language language, RandomSource& random);

}  // namespace kavrel
