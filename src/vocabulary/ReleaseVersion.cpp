/*
 * Parses blank-trimmed runs of digits separated by dots into a list of numbers and orders versions
 * by comparing those lists. parse drops trailing zero parts, so plain vector comparison treats 1
 * and 1.0.0 as equal.
 */
#include "vocabulary/ReleaseVersion.h"

#include <algorithm>
#include <charconv>

namespace kavrel {

namespace {

// Nine digits at most: every part fits, with room, in 32 bits.
constexpr std::size_t kMostDigits = 9;

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Nine digits at most keep every part below a billion, so from_chars cannot overflow and its
// result needs no check; an empty run, a sign or a blank is refused.
std::optional<std::uint32_t> partOf(std::string_view digits) {
    if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::optional<ReleaseVersion> ReleaseVersion::parse(std::string_view text) {
    ReleaseVersion version;
    version.text_ = std::string(withoutBlanks(text));
    std::string_view rest = version.text_;
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::optional<std::uint32_t> part = partOf(rest.substr(0, dot));
        if (!part) return std::nullopt;
        version.parts_.push_back(*part);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    while (!version.parts_.empty() && version.parts_.back() == 0) version.parts_.pop_back();
    return version;
}

std::strong_ordering ReleaseVersion::operator<=>(const ReleaseVersion& other) const {
    return parts_ <=> other.parts_;
}

}  // namespace kavrel
