#pragma once
// What a screen reader says for the board, the rack and the counters: what a
// sighted player sees there, in the running language.

#include <QString>

#include "game/Language.h"
#include "game/Screen.h"

namespace kavrel::ui {

// "A1 leer" / "A1 empty", "G7 H", "G7 H markiert" / "G7 H marked".
// picture: 1..29 for Placed and Marked.
QString cellName(Language language, int r, int c, TileKind kind, int picture);

// "Buchstabe 1: E" / "Letter 1: E"; the joker is named.
QString letterButtonName(Language language, int k, const QString& sign);

// A label and the text beside it: "Worte: 3"; for an empty text the label alone.
QString labelledValue(const QString& label, const QString& value);

}  // namespace kavrel::ui
