// Kills at random moments: a child rewrites the vocabulary file (adding a
// word each time), the Top 10 file (entering a result each time) or takes a
// new release's changes into the vocabulary (writing the vocabulary, then
// the release marker) in a loop and is killed with SIGKILL, again and again.
// After every kill the file must be complete: byte for byte the version
// before the write that was running or the one after it, and it must load;
// the release marker never names a release the vocabulary lacks. A temporary
// file the kill left behind may stay (nothing can remove it at that
// instant), but never under a name the game loads. The lock of the rewrite a kill interrupted
// stays too, and the next child must take it over.
//
// The child reports each finished rewrite through a pipe, so after a kill
// the test knows that c rewrites were complete and the file must hold
// version k + c or, when the kill came between a rewrite and its report,
// k + c + 1. The versions are computed by the same steps on a scratch copy.
//
// The files lie in /dev/shm where there is one: a kill, unlike a power cut,
// leaves the page cache as it is, so a disk adds nothing but the time of its
// flushes, and in memory the kills spread over every step of a rewrite
// instead of landing mostly in the flush.
//
// KAVREL_KILLS sets the number of kills per file (1000 by default),
// KAVREL_KILL_DIR the folder to work in (to run it on a disk by hand).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RewriteLoop.h"
#include "topten/TopTen.h"
#include "vocabulary/VocabularyFile.h"

extern char** environ;

namespace kavrel::robust {
namespace {

using Clock = std::chrono::steady_clock;

QString workFolder() {
    const QString chosen = qEnvironmentVariable("KAVREL_KILL_DIR");
    if (!chosen.isEmpty()) return chosen;
    if (QDir(QStringLiteral("/dev/shm")).exists()) return QStringLiteral("/dev/shm");
    return QDir::tempPath();
}

QString dirTemplate() {
    return workFolder() + QStringLiteral("/kavrel-kill-XXXXXX");
}

std::string readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
}

void writeAll(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Version k of the file: the seed after steps 0 .. k-1.
class Versions {
  public:
    explicit Versions(Rewritten kind) : kind_(kind), versions_{seedText(kind)} {}

    const std::string& at(std::size_t k) {
        while (versions_.size() <= k) {
            const QString scratch = dir_.filePath(fileNameOf(kind_));
            writeAll(scratch, versions_.back());
            if (!rewriteStep(kind_, scratch, versions_.size() - 1)) ADD_FAILURE() << "step failed";
            versions_.push_back(readAll(scratch));
        }
        return versions_[k];
    }

  private:
    Rewritten kind_;
    QTemporaryDir dir_{dirTemplate()};
    std::vector<std::string> versions_;
};

// One running child and the read end of its pipe.
class Child {
  public:
    Child(Rewritten kind, const QString& path, std::size_t first) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const std::string pathArg = QFile::encodeName(path).toStdString();
        const std::string firstArg = std::to_string(first);
        char* argv[] = {const_cast<char*>(KAVREL_REWRITER), const_cast<char*>(kindName(kind)),
                        const_cast<char*>(pathArg.c_str()), const_cast<char*>(firstArg.c_str()),
                        nullptr};
        if (posix_spawn(&pid_, KAVREL_REWRITER, &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) kill();
        if (out_ >= 0) ::close(out_);
    }

    bool started() const { return pid_ > 0 && out_ >= 0; }

    // Waits for "R"; false if the child ended first.
    bool waitReady() {
        char c = 0;
        return ::read(out_, &c, 1) == 1 && c == 'R';
    }

    // When each rewrite within `span` was reported, counted from now.
    std::vector<Clock::duration> reportsWithin(std::chrono::milliseconds span) {
        std::vector<Clock::duration> times;
        const auto start = Clock::now();
        while (Clock::now() < start + span) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const int before = reported_;
            drainOnce();
            for (int i = before; i < reported_; ++i) times.push_back(Clock::now() - start);
        }
        return times;
    }

    // SIGKILL, then everything the child wrote. True when SIGKILL ended it.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (drainOnce() > 0) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    int reported() const { return reported_; }
    bool failed() const { return failed_; }

  private:
    int drainOnce() {
        char buffer[256];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        int count = 0;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '+') ++count;
            if (buffer[i] == 'F') failed_ = true;
        }
        reported_ += count;
        return n > 0 ? int(n) : 0;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int reported_ = 0;
    bool failed_ = false;
};

int killsPerFile() {
    const QByteArray env = qgetenv("KAVREL_KILLS");
    return env.isEmpty() ? 1000 : env.toInt();
}

class KillTest : public ::testing::TestWithParam<Rewritten> {
  protected:
    // The file must be version k + c or k + c + 1; returns which, or -1.
    long completeVersion(const std::string& bytes, std::size_t k, int c) {
        if (bytes == versions_.at(k + std::size_t(c))) return long(k) + c;
        if (bytes == versions_.at(k + std::size_t(c) + 1)) return long(k) + c + 1;
        return -1;
    }

    // The game loads the file and gets what version k holds: for the
    // vocabulary a word per line (a step whose word the file held already
    // added none).
    void expectLoads(std::size_t k) {
        if (GetParam() == Rewritten::Vocabulary) {
            const VocabularyLoad load = loadVocabulary(path_);
            ASSERT_TRUE(load.ok());
            const std::string& version = versions_.at(k);
            EXPECT_EQ(load.words.size(),
                      std::size_t(std::count(version.begin(), version.end(), '\n')));
        } else if (GetParam() == Rewritten::Release) {
            ASSERT_TRUE(loadVocabulary(path_).ok());
            expectMarkerAtMost(k);
        } else {
            const TopTenRead read = readTopTenToUpdate(path_);
            ASSERT_TRUE(read.readable);
            EXPECT_GE(read.table.size(), 3u);
            EXPECT_LE(read.table.size(), 10u);
        }
    }

    // Step k - 1 took release 1.k into the vocabulary. The marker names that
    // release, or an older one when kills came between the two writes (the
    // next start takes those releases in again), never a newer one. Release
    // 1.0 is no marker at all.
    void expectMarkerAtMost(std::size_t k) {
        const std::string marker = readAll(dir_.filePath(filesOf(GetParam()).back()));
        if (marker == "<no file>") {
            if (k > 0) ++markersBehind_;
            return;
        }
        const QRegularExpression release(QStringLiteral("^1\\.(\\d+)\r\n$"));
        const QRegularExpressionMatch match = release.match(QString::fromStdString(marker));
        ASSERT_TRUE(match.hasMatch()) << marker;
        EXPECT_LE(match.captured(1).toULongLong(), k) << marker;
        if (match.captured(1).toULongLong() < k) ++markersBehind_;
    }

    // Temporary files a kill left, named after the file with a suffix, and the
    // lock of the rewrite it interrupted (with the locks QLockFile takes to
    // remove a lock); any other entry fails the test. The temporary files are
    // removed so the next round starts clean. The lock stays when `keepLock`:
    // the next child must then take it over, as the next instance of the
    // game would; taking it over makes a child's first rewrite slower, so
    // every other round starts without one, and kills land in every step of
    // a rewrite as well. Returns the number of temporary files.
    int removeStrays(bool keepLock) const {
        const QStringList files = filesOf(GetParam());
        QStringList escaped;
        for (const QString& file : files) escaped << QRegularExpression::escape(file);
        const QRegularExpression temporary(
            QStringLiteral("^(%1)\\.\\w{6}$").arg(escaped.join(u'|')));
        const QRegularExpression lock(
            QStringLiteral("^%1\\.lock(\\.rmlock)*$").arg(escaped.front()));
        int strays = 0;
        for (const QString& name :
             QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (files.contains(name)) continue;
            if (lock.match(name).hasMatch()) {
                if (!keepLock) QFile::remove(dir_.filePath(name));
                continue;
            }
            EXPECT_TRUE(temporary.match(name).hasMatch()) << name.toStdString();
            QFile::remove(dir_.filePath(name));
            ++strays;
        }
        return strays;
    }

    QTemporaryDir dir_{dirTemplate()};
    QString path_ = dir_.filePath(fileNameOf(GetParam()));
    Versions versions_{GetParam()};
    int markersBehind_ = 0;  // rounds that ended with a release marker behind
};

TEST_P(KillTest, FileIsAlwaysTheOldOrTheNewVersion) {
    writeAll(path_, seedText(GetParam()));
    std::size_t k = 0;

    // How long the first rewrite of a child and each further one take here,
    // so the kills spread over the first few rewrites.
    std::chrono::microseconds window{0};
    {
        Child child(GetParam(), path_, k);
        ASSERT_TRUE(child.started() && child.waitReady());
        const auto times = child.reportsWithin(std::chrono::milliseconds(500));
        if (times.size() >= 2) {
            const auto first = times.front();
            const auto each = (times.back() - times.front()) / long(times.size() - 1);
            window = std::chrono::duration_cast<std::chrono::microseconds>(first + 2 * each);
        } else {
            window = std::chrono::milliseconds(500);  // a very slow machine
        }
        ASSERT_TRUE(child.kill());
        ASSERT_FALSE(child.failed());
        const long v = completeVersion(readAll(path_), k, child.reported());
        ASSERT_GE(v, 0);
        k = std::size_t(v);
        removeStrays(false);
    }

    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> delay(0, window.count());
    const int kills = killsPerFile();
    int beforeFirstWrite = 0, afterReport = 0, betweenWriteAndReport = 0, strays = 0, locksLeft = 0;
    const auto start = Clock::now();
    for (int round = 0; round < kills; ++round) {
        Child child(GetParam(), path_, k);
        ASSERT_TRUE(child.started() && child.waitReady()) << "round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(child.kill()) << "the child ended before it was killed, round " << round;
        ASSERT_FALSE(child.failed()) << "a rewrite failed, round " << round;

        const int c = child.reported();
        const long v = completeVersion(readAll(path_), k, c);
        ASSERT_GE(v, 0) << "round " << round << ": the file is neither version " << k + c << " nor "
                        << k + c + 1;
        if (v == long(k)) ++beforeFirstWrite;
        if (v == long(k) + c + 1) ++betweenWriteAndReport;
        if (c > 0 && v == long(k) + c) ++afterReport;
        k = std::size_t(v);
        expectLoads(k);
        const bool keepLock = round % 2 == 0;
        strays += removeStrays(keepLock);
        if (keepLock && QFile::exists(path_ + QStringLiteral(".lock"))) ++locksLeft;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::cout << kindName(GetParam()) << " in " << workFolder().toStdString() << ": " << kills
              << " kills in " << seconds << " s, " << k << " rewrites completed, kill window "
              << window.count() << " us; "
              << "file unchanged " << beforeFirstWrite << ", new version not yet reported "
              << betweenWriteAndReport << ", killed after a reported rewrite " << afterReport
              << "; stray temporary files " << strays << ", locks left to take over " << locksLeft
              << ", release markers behind " << markersBehind_ << std::endl;
    RecordProperty("kills", kills);
    RecordProperty("rewrites", int(k));
    RecordProperty("strays", strays);
    RecordProperty("locksLeft", locksLeft);
}

INSTANTIATE_TEST_SUITE_P(Files, KillTest,
                         ::testing::Values(Rewritten::Vocabulary, Rewritten::TopTen,
                                           Rewritten::Release),
                         [](const auto& info) { return std::string(kindName(info.param)); });

}  // namespace
}  // namespace kavrel::robust
