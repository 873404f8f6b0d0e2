// The Top 10 file of any bytes: both readers give at most ten entries, the
// end of a game can always write the table it read with a new entry, and
// the file it writes reads back as exactly that table by either reader.

#include <cstdint>

#include "FuzzFile.h"
#include "platform/TextFile.h"
#include "topten/TopTen.h"

using namespace kavrel;

namespace {

// Whatever the input, a name the name dialog lets through.
const TopTenEntry kNew = makeTopTenEntry(QStringLiteral("Neu, Gast"), 7, 150);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::scratchPath(QStringLiteral("Kavrel.top"));
    const QString rewritten = fuzz::scratchPath(QStringLiteral("Rewritten.top"));
    fuzz::putFile(path, fuzz::viewOf(data, size));

    const TopTenRead read = readTopTenToUpdate(path);
    KAVREL_FUZZ_CHECK(read.readable);
    KAVREL_FUZZ_CHECK(read.table.size() <= std::size_t(kTopTenSize));
    const TopTenTable byLine = readTopTen(path, CountFrom::FirstLine);
    KAVREL_FUZZ_CHECK(byLine.size() <= std::size_t(kTopTenSize));
    (void)qualifiesForTopTen(read.table, 150);

    // Every entry read can be written back: a damaged file never stops the
    // game from recording a result.
    const TopTenTable entered = withNewEntry(read.table, kNew);
    KAVREL_FUZZ_CHECK(entered.size() <= std::size_t(kTopTenSize));
    KAVREL_FUZZ_CHECK(writeTopTen(rewritten, entered));
    KAVREL_FUZZ_CHECK(readTopTen(rewritten, CountFrom::FirstField) == entered);
    KAVREL_FUZZ_CHECK(readTopTen(rewritten, CountFrom::FirstLine) == entered);
    return 0;
}
