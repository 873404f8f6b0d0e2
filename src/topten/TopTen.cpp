#include "topten/TopTen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/BackupFile.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {

namespace {

// A table the game wrote is some hundred bytes; ten names of the longest the
// name entry dialog takes stay well under this. No reader looks further into
// a file, however large it is.
constexpr qint64 kMostTableBytes = qint64(1) << 20;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The count of a count line as a person reads it, tabs before it too;
// nothing when the line holds no number, or a number no count can be.
std::optional<double> countOf(std::string_view countText) {
    const std::size_t start = countText.find_first_not_of(" \t");
    if (start == countText.npos) return std::nullopt;
    const std::optional<double> count = numberAtStart(countText.substr(start));
    if (!count || *count < 0) return std::nullopt;
    return count;
}

// The count as a whole number of entries to read, 0 to 10: rounding, not
// cutting, as a number becomes whole; above 10 reads 10.
int entriesToRead(double count) {
    return int(std::clamp(std::nearbyint(count), 0.0, double(kTopTenSize)));
}

// The text from its count line on: a text editor's UTF-8 byte-order mark (the
// text after it read as UTF-8 where it is) and blank lines before the count
// are passed over, as a person reading the file would. `converted` holds
// the text when it had to be converted.
std::string_view fromTheCountLine(std::string_view text, std::optional<std::string>& converted) {
    if (text.starts_with(kUtf8Mark)) {
        converted = utf8AsCp1252(text);
        text = converted ? std::string_view(*converted) : text.substr(kUtf8Mark.size());
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == text.npos ? std::string_view() : text.substr(start);
}

std::optional<std::string> fieldOf(const QString& text) {
    const std::optional<std::string> bytes = encodeCp1252(text);
    if (!bytes) return std::nullopt;
    return fieldText(*bytes);
}

}  // namespace

QString topTenFileName() {
    return QStringLiteral("Kavrel.top");
}

TopTenTable readTopTen(const QString& path, CountFrom countFrom) {
    return readTopTenToUpdate(path, countFrom).table;
}

TopTenRead readTopTenToUpdate(const QString& path, CountFrom countFrom) {
    const FileBytes file = readFileStart(path, kMostTableBytes);
    if (!file.ok()) return {{}, file.error == FileError::Missing};
    std::optional<std::string> converted;
    const std::string_view text = fromTheCountLine(
        std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())), converted);
    TextReader reader(text);
    const auto countText =
        countFrom == CountFrom::FirstField ? reader.readField() : reader.readLine();
    const std::optional<double> count = countText ? countOf(*countText) : std::nullopt;
    // A blank file is a table of no entries; anything else without a count
    // is no table at all.
    if (!count) return {{}, true, text.empty()};
    TopTenTable table;
    for (int i = entriesToRead(*count); i > 0; --i) {
        const auto name = reader.readField();
        const auto words = reader.readField();
        const auto score = reader.readField();
        if (!name || !words || !score) break;
        table.push_back({decodeCp1252(*name), decodeCp1252(*words), decodeCp1252(*score)});
    }
    return {std::move(table), true, true};
}

bool qualifiesForTopTen(const TopTenTable& table, long score) {
    if (table.size() < std::size_t(kTopTenSize)) return true;
    // The last entry read, not the lowest score: in a file written here the
    // two are the same.
    const std::optional<std::string> last = encodeCp1252(table.back().score);
    return double(score) >= numericValue(last.value_or(std::string()));
}

TopTenTable withNewEntry(TopTenTable table, TopTenEntry entry) {
    const double score = numericValue(encodeCp1252(entry.score).value_or(std::string()));
    const auto at = std::find_if(table.begin(), table.end(), [score](const TopTenEntry& e) {
        return numericValue(encodeCp1252(e.score).value_or(std::string())) <= score;
    });
    table.insert(at, std::move(entry));
    if (table.size() > std::size_t(kTopTenSize)) table.resize(kTopTenSize);
    return table;
}

TopTenEntry makeTopTenEntry(const QString& name, long wordsFound, long score) {
    return {name, QString::number(wordsFound), QString::number(score)};
}

bool nameFitsTopTen(const QString& name) {
    return fitsCp1252Line(name) && fieldOf(name).has_value();
}

bool writeTopTen(const QString& path, const TopTenTable& table) {
    const std::size_t count = std::min(table.size(), std::size_t(kTopTenSize));
    TextWriter out;
    out.printNumber(static_cast<long long>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const auto name = fieldOf(table[i].name);
        const auto words = fieldOf(table[i].words);
        const auto score = fieldOf(table[i].score);
        if (!name || !words || !score) return false;
        out.printLine(*name + ',' + *words + ',' + *score);
    }
    return writeFileAtomically(path, out.bytes());
}

bool enterIntoTopTen(const QString& path, const TopTenEntry& entry,
                     const WhileWaiting& whileWaiting) {
    FileLock lock(path);
    if (!lock.lock(whileWaiting)) return false;
    const TopTenRead read = readTopTenToUpdate(path);
    if (!read.readable) return false;
    if (!read.recognised && !keepAsBackup(path)) return false;
    return writeTopTen(path, withNewEntry(read.table, entry));
}

void deleteTopTen(const QString& path) {
    deleteFile(path);
}

}  // namespace kavrel
