#pragma once
// The numbers the rules of Kavrel are made of.

#include <chrono>

namespace kavrel {

inline constexpr int kButtonCount = 9;
inline constexpr int kLetterBudget = 124;  // the game ends once more letters are used
// A found word stays marked this long before it is cleared.
inline constexpr std::chrono::milliseconds kClearingDelay{2200};
// Each of these scores, when first reached, gives kMilestoneBonusLetters
// letters back, once per game.
inline constexpr long kMilestoneScores[] = {500, 1000, 1500};
inline constexpr int kMilestoneBonusLetters = 5;

}  // namespace kavrel
