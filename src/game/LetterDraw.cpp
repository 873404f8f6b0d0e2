#include "game/LetterDraw.h"
