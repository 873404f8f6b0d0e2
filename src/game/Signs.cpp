/*
 * Maps each sign to its picture number and back: A to Z by byte distance from 'A', the umlauts and
 * the joker by fixed cases, anything else to 0 or '\0'.
 */
#include "game/Signs.h"

namespace kavrel {

int pictureNumber(std::string_view sign) {
    if (sign.size() != 1) return 0;
    const char ch = sign.front();
    // For example, 'C' gives 'C' - 'A' + 1 = 3, and signOfPicture(3) returns 'C' again.
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 1;
    switch (ch) {
        case kAUmlaut:
            return 27;
        case kOUmlaut:
            return 28;
        case kUUmlaut:
            return 29;
        case kJoker:
            return kJokerPicture;
        default:
            return 0;
    }
}

char signOfPicture(int n) {
    if (n >= 1 && n <= 26) return static_cast<char>('A' + n - 1);
    switch (n) {
        case 27:
            return kAUmlaut;
        case 28:
            return kOUmlaut;
        case 29:
            return kUUmlaut;
        case kJokerPicture:
            return kJoker;
        default:
            return '\0';
    }
}

}  // namespace kavrel
