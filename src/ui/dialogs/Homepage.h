#pragma once
// The maker's homepage: the one place that names it. The about dialog shows
// the host name and hands the address to the desktop's browser.

#include <QLatin1StringView>

namespace kavrel::dialogs {

inline constexpr QLatin1StringView kHomepageAddress{"https://kavrel.codeberg.page/"};
inline constexpr QLatin1StringView kHomepageHost{"kavrel.codeberg.page"};

}  // namespace kavrel::dialogs
