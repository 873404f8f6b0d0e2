// Two instances of the game change one file at the same moment: two children
// rewrite it side by side, each adding its own words to the vocabulary or
// entering its own results into the Top 10. Afterwards the file holds the
// changes of both: no rewrite starts from a file that the other instance is
// about to replace.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RewriteLoop.h"
#include "platform/TextReader.h"
#include "topten/TopTen.h"
#include "vocabulary/VocabularyFile.h"

extern char** environ;

namespace kavrel::robust {
namespace {

constexpr std::uint64_t kEach = 25;
constexpr std::uint64_t kFirst[] = {2000, 3000};

// Starts the rewriter for kEach steps from `first`; its reports go nowhere.
pid_t startRewriter(Rewritten kind, const QString& path, std::uint64_t first) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string pathArg = QFile::encodeName(path).toStdString();
    const std::string firstArg = std::to_string(first);
    const std::string countArg = std::to_string(kEach);
    char* argv[] = {const_cast<char*>(KAVREL_REWRITER),  const_cast<char*>(kindName(kind)),
                    const_cast<char*>(pathArg.c_str()),  const_cast<char*>(firstArg.c_str()),
                    const_cast<char*>(countArg.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, KAVREL_REWRITER, &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool endedWell(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every step of both children, each once.
void forEachStep(const std::function<void(std::uint64_t)>& step) {
    for (std::uint64_t first : kFirst)
        for (std::uint64_t i = first; i < first + kEach; ++i) step(i);
}

std::vector<std::string> sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

class TwoWriters : public ::testing::TestWithParam<Rewritten> {
  protected:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(fileNameOf(GetParam()));
};

TEST_P(TwoWriters, NeitherLosesAChange) {
    {
        QFile seed(path_);
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        seed.write(QByteArray::fromStdString(seedText(GetParam())));
    }
    const pid_t a = startRewriter(GetParam(), path_, kFirst[0]);
    const pid_t b = startRewriter(GetParam(), path_, kFirst[1]);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_TRUE(endedWell(a));
    EXPECT_TRUE(endedWell(b));

    if (GetParam() == Rewritten::Vocabulary) {
        const std::string seed = seedText(Rewritten::Vocabulary);
        TextReader reader(seed);
        std::vector<std::string> expected;
        while (auto word = reader.readField()) expected.emplace_back(*word);
        forEachStep([&](std::uint64_t i) { expected.push_back(wordFor(i)); });
        const VocabularyLoad load = loadVocabulary(path_);
        ASSERT_TRUE(load.ok());
        std::vector<std::string> words;
        for (std::size_t i = 0; i < load.words.size(); ++i) words.emplace_back(load.words[i]);
        EXPECT_EQ(sorted(words), sorted(expected));
    } else {
        // The order of two entries of equal score depends on which came
        // first; the ten best scores do not.
        std::vector<double> scores{512, 230, 20};
        forEachStep([&](std::uint64_t i) { scores.push_back(entryFor(i).score.toDouble()); });
        std::sort(scores.begin(), scores.end(), std::greater<>());
        scores.resize(kTopTenSize);
        std::vector<double> inFile;
        for (const TopTenEntry& entry : readTopTen(path_)) inFile.push_back(entry.score.toDouble());
        EXPECT_EQ(inFile, scores);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TwoWriters,
                         ::testing::Values(Rewritten::Vocabulary, Rewritten::TopTen),
                         [](const auto& info) { return std::string(kindName(info.param)); });

}  // namespace
}  // namespace kavrel::robust
