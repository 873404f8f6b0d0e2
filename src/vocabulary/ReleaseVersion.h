#pragma once
// The version of a release as the change files and the player's marker write
// it: numbers separated by dots, "1.1", "1.10", "2".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

class ReleaseVersion {
  public:
    // The version `text` spells: one or more runs of the digits 0 to 9 with a
    // dot between each two, blanks around it ignored. Nothing for any other
    // text, or a part above a billion.
    static std::optional<ReleaseVersion> parse(std::string_view text);

    // As it was written, blanks removed: what the marker records.
    const std::string& text() const { return text_; }

    // Part by part as numbers, so 1.10 comes after 1.9; a missing part counts
    // as 0, so 1, 1.0 and 1.0.0 are the same release.
    std::strong_ordering operator<=>(const ReleaseVersion& other) const;
    bool operator==(const ReleaseVersion& other) const { return (*this <=> other) == 0; }

  private:
    std::string text_;
    std::vector<std::uint32_t> parts_;  // trailing zeros dropped
};

}  // namespace kavrel
