// A search index that does not fit in memory ends the program as a vocabulary
// that cannot be loaded does: the fatal vocabulary box, then exit status 1.
// Allocations are made to fail here by replacing the global operator new for
// this program alone; no real memory runs out (under AddressSanitizer it
// could not: its operator new ends the process instead of throwing).
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>

#include "MainWindowFixture.h"
#include "ui/BoardCell.h"

namespace {

// Allocations of at least this many bytes throw std::bad_alloc.
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};

void* allocate(std::size_t size) noexcept {
    if (size >= failFrom.load()) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// The plain forms only: the array and aligned forms keep the runtime's own
// pair of new and delete.
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

namespace {

// Words enough for an index whose build asks for blocks of well over 64 KiB.
QByteArray manyWords() {
    std::mt19937 random(16);
    QByteArray text;
    for (int i = 0; i < 40'000; ++i) {
        for (int k = 0; k < 8; ++k) text += char('A' + random() % 26);
        text += "\r\n";
    }
    return text;
}

// Makes allocations from `bytes` on fail while it lives.
class ScopedAllocationLimit {
  public:
    explicit ScopedAllocationLimit(std::size_t bytes) { failFrom = bytes; }
    ~ScopedAllocationLimit() { failFrom = std::numeric_limits<std::size_t>::max(); }
    ScopedAllocationLimit(const ScopedAllocationLimit&) = delete;
    ScopedAllocationLimit& operator=(const ScopedAllocationLimit&) = delete;
};

}  // namespace

class MainWindowOutOfMemoryTest : public QObject {
    Q_OBJECT
  private slots:
    void indexThatDoesNotFitEndsWithTheVocabularyStatus_data();
    void indexThatDoesNotFitEndsWithTheVocabularyStatus();
};

void MainWindowOutOfMemoryTest::indexThatDoesNotFitEndsWithTheVocabularyStatus_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << false
                            << "Fataler Fehler !  \r\nDer Wortschatz kann nicht geladen werden.  "
                            << "Kavrel: Fataler Fehler";
    QTest::newRow("English") << true << "Fatal Error !  \r\nCan't load the vocabulary.  "
                             << "Kavrel: Fatal Error";
}

void MainWindowOutOfMemoryTest::indexThatDoesNotFitEndsWithTheVocabularyStatus() {
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MainWindowFixture f;
    english ? f.englishFiles(manyWords()) : f.germanFiles(manyWords());
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(!w.session().indexReady());  // built from the first paint on, or at the first drop
    {
        // The drop makes the index ready before anything else.
        const ScopedAllocationLimit limit(64 * 1024);
        emit w.cell(7, 7)->clicked(7, 7);
    }
    QVERIFY(!w.session().indexReady());
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    QCOMPARE(f.boxes.shown().front().text, text);
    QCOMPARE(f.boxes.shown().front().title, title);
    QCOMPARE(f.boxes.shown().front().style, BoxStyle::Warning);
    QCOMPARE(f.programEnds, 1);
    QCOMPARE(f.exitStatus, 1);  // as when the vocabulary file cannot be loaded
}

QTEST_MAIN(MainWindowOutOfMemoryTest)
#include "MainWindowOutOfMemoryTest.moc"
