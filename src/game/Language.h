#pragma once

namespace kavrel {

// The running language, with the values the language file and the windows use.
enum class Language : int { German = 0, English = -1 };

}  // namespace kavrel
