#pragma once
// A text the player sees, written in German and in English side by side, so
// that a change to one language is made beside the other. Every window picks
// its texts by the running language through in().

#include <QString>
#include <QStringView>

#include "game/Language.h"

namespace kavrel {

struct Bilingual {
    QStringView german;
    QStringView english;

    QString in(Language language) const {
        return (language == Language::English ? english : german).toString();
    }
};

}  // namespace kavrel
