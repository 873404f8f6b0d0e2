#pragma once
// The numbers the rules of Kavrel are made of.

namespace kavrel {

inline constexpr int kButtonCount = 9;
inline constexpr int kLetterBudget = 124;   // the game ends once more letters are used
inline constexpr int kClearDelayMs = 2200;  // a found word stays marked this long
// Each score mark gives five letters back, once per game.
inline constexpr long kMilestones[] = {500, 1000, 1500};
inline constexpr int kMilestoneLetters = 5;

}  // namespace kavrel
