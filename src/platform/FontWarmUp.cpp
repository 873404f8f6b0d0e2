#include "platform/FontWarmUp.h"

#include <system_error>

#if KAVREL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kavrel {

FontWarmUp::FontWarmUp() {
#if KAVREL_HAVE_FONTCONFIG
    try {
        worker_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt loads the configuration when it needs it.
    }
#endif
}

FontWarmUp::~FontWarmUp() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace kavrel
