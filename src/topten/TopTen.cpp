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
// the table, however large the file is.
constexpr qint64 kMostTableBytes = qint64(1) << 20;
// Blank lines before the table are passed over this far into the file, a
// megabyte at a time; a file of nothing but blanks up to there is no table.
constexpr qint64 kMostBlankBytes = qint64(16) << 20;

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

qsizetype blanksAt(QByteArrayView bytes, qsizetype from = 0) {
    while (from < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[from])) ++from;
    return from;
}

// The bytes of the table as a person reads the file: from its count line on,
// past a text editor's UTF-8 byte-order mark and blank lines before it.
struct TableBytes {
    FileBytes read;     // at most kMostTableBytes of them
    bool utf8 = false;  // the file starts with the byte-order mark
    bool more = false;  // the file goes on past them
};

// Where the table starts, `first` being the file's first bytes: nothing when
// no more than blanks stand there up to kMostBlankBytes.
std::optional<qint64> tableStart(const QString& path, const FileBytes& first, qsizetype mark) {
    qint64 offset = blanksAt(first.bytes, mark);
    if (offset < first.bytes.size() || first.bytes.size() <= kMostTableBytes) return offset;
    while (offset < kMostBlankBytes) {
        const FileBytes next = readFileStart(path, kMostTableBytes, offset);
        if (!next.ok() || next.bytes.isEmpty()) return std::nullopt;
        const qsizetype blank = blanksAt(next.bytes);
        if (blank < next.bytes.size()) return offset + blank;
        offset += next.bytes.size();
    }
    return std::nullopt;
}

TableBytes readTableBytes(const QString& path) {
    // One byte past the table's limit tells that the file goes on.
    FileBytes first = readFileStart(path, kMostTableBytes + 1);
    if (!first.ok()) return {std::move(first)};
    const bool utf8 = QByteArrayView(first.bytes).startsWith(QByteArrayView(kUtf8Mark));
    const std::optional<qint64> start = tableStart(path, first, utf8 ? kUtf8Mark.size() : 0);
    if (!start) return {FileBytes{{}, FileError::None}, utf8, true};
    FileBytes table =
        *start == 0 ? std::move(first) : readFileStart(path, kMostTableBytes + 1, *start);
    const bool more = table.bytes.size() > kMostTableBytes;
    if (more) table.bytes.truncate(kMostTableBytes);
    return {std::move(table), utf8, more};
}

// The table's text in the code page: after a byte-order mark, read as UTF-8
// where it is.
std::string_view tableText(const TableBytes& table, std::optional<std::string>& converted) {
    const std::string_view bytes(table.read.bytes.constData(),
                                 std::size_t(table.read.bytes.size()));
    if (table.utf8) converted = utf8AsCp1252(std::string(kUtf8Mark).append(bytes));
    return converted ? std::string_view(*converted) : bytes;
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
    const TableBytes table = readTableBytes(path);
    if (!table.read.ok()) return {{}, table.read.error == FileError::Missing};
    std::optional<std::string> converted;
    const std::string_view text = tableText(table, converted);
    TextReader reader(text);
    const auto countText =
        countFrom == CountFrom::FirstField ? reader.readField() : reader.readLine();
    const std::optional<double> count = countText ? countOf(*countText) : std::nullopt;
    // A blank file is a table of no entries; anything else without a count
    // is no table at all.
    if (!count) return {{}, true, text.empty() && !table.more};
    TopTenTable entries;
    const int promised = entriesToRead(*count);
    for (int i = promised; i > 0; --i) {
        const auto name = reader.readField();
        const auto wordsFound = reader.readField();
        const auto score = reader.readField();
        if (!name || !wordsFound || !score) break;
        entries.push_back({decodeCp1252(*name), decodeCp1252(*wordsFound), decodeCp1252(*score)});
    }
    // The last entry may run on past the bytes that were read.
    const bool cut = table.more && reader.atEnd();
    const bool complete = int(entries.size()) == promised && !cut;
    return {std::move(entries), true, true, complete};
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

bool writeTopTen(const QString& path, const TopTenTable& table, FileLock* heldLock) {
    const std::size_t count = std::min(table.size(), std::size_t(kTopTenSize));
    TextWriter out;
    out.printNumber(static_cast<long long>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const auto name = fieldOf(table[i].name);
        const auto wordsFound = fieldOf(table[i].wordsFound);
        const auto score = fieldOf(table[i].score);
        if (!name || !wordsFound || !score) return false;
        out.printLine(*name + ',' + *wordsFound + ',' + *score);
    }
    return writeFileAtomically(path, out.bytes(), heldLock);
}

bool enterIntoTopTen(const QString& path, const TopTenEntry& entry,
                     const WhileWaiting& whileWaiting) {
    FileLock lock(path);
    if (!lock.lock(whileWaiting)) return false;
    const TopTenRead read = readTopTenToUpdate(path);
    if (!read.readable) return false;
    // What the new table would not carry over is kept.
    if ((!read.recognised || !read.complete) && !keepAsBackup(path)) return false;
    return writeTopTen(path, withNewEntry(read.table, entry), &lock);
}

void deleteTopTen(const QString& path, const WhileWaiting& whileWaiting) {
    // Under the lock: an entry another instance is putting in would
    // otherwise write the old table back.
    FileLock lock(path);
    if (lock.lock(whileWaiting)) deleteFile(path);
}

}  // namespace kavrel
