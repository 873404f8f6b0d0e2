#include "topten/TopTen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// The count as a whole number of entries to read, 0 to 10: rounding, not
// cutting, as a number becomes whole; whatever is out of range is clamped.
int entriesToRead(std::optional<std::string_view> countText) {
    if (!countText) return 0;
    const double count = std::nearbyint(numericValue(*countText));
    return int(std::clamp(count, 0.0, double(kTopTenSize)));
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
    TextReader reader(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    const int count =
        entriesToRead(countFrom == CountFrom::FirstField ? reader.readField() : reader.readLine());
    TopTenTable table;
    for (int i = 0; i < count; ++i) {
        const auto name = reader.readField();
        const auto words = reader.readField();
        const auto score = reader.readField();
        if (!name || !words || !score) break;
        table.push_back({decodeCp1252(*name), decodeCp1252(*words), decodeCp1252(*score)});
    }
    return {std::move(table), true};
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
    return fieldOf(name).has_value();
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

void deleteTopTen(const QString& path) {
    deleteFile(path);
}

}  // namespace kavrel
