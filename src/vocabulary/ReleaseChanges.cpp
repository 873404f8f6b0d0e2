#include "vocabulary/ReleaseChanges.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {

namespace {

struct Change {
    bool add = false;
    std::string word;
};

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The version of a "[1.1]" line, or nothing when the line is no header.
std::optional<ReleaseVersion> headerVersion(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return ReleaseVersion::parse(line.substr(1, line.size() - 2));
}

// A "+WORD" or "-WORD" line. Nothing for a word no vocabulary line can hold
// as it is (empty, a line end inside, a quote that would change it).
std::optional<Change> changeOf(std::string_view line) {
    if (line.empty() || (line.front() != '+' && line.front() != '-')) return std::nullopt;
    const std::string_view word = withoutBlanks(line.substr(1));
    if (word.empty() || !fieldText(word)) return std::nullopt;
    return Change{line.front() == '+', std::string(word)};
}

// The last change named for each word wins; the others go. Removals and
// additions then never share a word, so the order in which a section's
// removals and additions are made cannot matter, and making the section a
// second time changes nothing.
ReleaseSection sectionOf(ReleaseVersion version, std::vector<Change> changes) {
    std::unordered_map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < changes.size(); ++i) last[changes[i].word] = i;
    ReleaseSection section{std::move(version), {}, {}};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (last.at(changes[i].word) != i) continue;
        (changes[i].add ? section.added : section.removed).push_back(changes[i].word);
    }
    return section;
}

}  // namespace

std::vector<ReleaseSection> parseReleaseChanges(std::string_view text) {
    const std::optional<std::string> converted = utf8AsCp1252(text);
    if (converted) text = *converted;
    std::vector<ReleaseSection> sections;
    std::optional<ReleaseVersion> current;  // nothing: lines belong to no release
    std::vector<Change> changes;
    const auto close = [&] {
        if (current) sections.push_back(sectionOf(std::move(*current), std::move(changes)));
        current.reset();
        changes.clear();
    };
    TextReader reader(text);
    while (const std::optional<std::string_view> raw = reader.readLine()) {
        const std::string_view line = withoutBlanks(*raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            close();
            current = headerVersion(line);
            // A section that is not newer than the one before breaks the
            // oldest-first order that the marker relies on: it is skipped
            // like a malformed header, with its lines.
            if (current && !sections.empty() && *current <= sections.back().version)
                current.reset();
            continue;
        }
        // A malformed line, or a change outside any well-formed section, is
        // skipped: a shipped file with a slip in one line still brings every
        // other change, and a line the game cannot read changes nothing.
        const std::optional<Change> change = changeOf(line);
        if (current && change) changes.push_back(*change);
    }
    close();
    return sections;
}

std::optional<ReleaseVersion> newestRelease(std::string_view text) {
    // Sections out of order are skipped, so the newest one read is the
    // highest header, wherever it stands.
    // Read as parseReleaseChanges reads it: a byte-order mark before the
    // first header is no part of it.
    const std::optional<std::string> converted = utf8AsCp1252(text);
    if (converted) text = *converted;
    std::optional<ReleaseVersion> newest;
    TextReader reader(text);
    while (const std::optional<std::string_view> line = reader.readLine()) {
        const std::optional<ReleaseVersion> version = headerVersion(withoutBlanks(*line));
        if (version && (!newest || *newest < *version)) newest = version;
    }
    return newest;
}

}  // namespace kavrel
