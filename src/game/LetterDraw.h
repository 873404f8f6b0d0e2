#pragma once
// The weighted letter tables of both languages.

#include "game/RandomSource.h"
#include "game/Sprache.h"

namespace kavrel {

// Number of equally likely values of a draw: 55 in German, 52 in English.
int drawRange(Sprache sprache);

// The sign of draw value n (1 <= n <= drawRange(sprache)), e.g. n = 41 is the
// joker in both languages.
char signOfDraw(Sprache sprache, int n);

// BuchstabeZiehen: one sign from the generator's next number; does not seed.
char BuchstabeZiehen(Sprache sprache, RandomSource& random);

}  // namespace kavrel
