#include "game/Signs.h"

namespace kavrel {

int pictureNumber(std::string_view sign) {
    if (sign.size() != 1) return 0;
    const char ch = sign.front();
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 1;
    switch (ch) {
        case kAe:
            return 27;
        case kOe:
            return 28;
        case kUe:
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
            return kAe;
        case 28:
            return kOe;
        case 29:
            return kUe;
        case kJokerPicture:
            return kJoker;
        default:
            return '\0';
    }
}

}  // namespace kavrel
