// Which URL a document name or a web address becomes.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/DocumentOpener.h"
#include "platform/RecordingDocumentOpener.h"

namespace kavrel {
namespace {

TEST(DocumentUrl, WebAddressesStayAddresses) {
    EXPECT_EQ(documentUrl("https://kavrel.example.org/", "/game"),
              QUrl("https://kavrel.example.org/"));
    EXPECT_EQ(documentUrl("http://example.org/a?b=c", "/game"), QUrl("http://example.org/a?b=c"));
    EXPECT_EQ(documentUrl("mailto:a@example.org", "/game"), QUrl("mailto:a@example.org"));
}

TEST(DocumentUrl, NamesAreFilesInTheFolder) {
    const QUrl url = documentUrl("KavrelD.html", "/game");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), "/game/KavrelD.html");
    // Not a scheme the opener would hand on: still a file name.
    EXPECT_EQ(documentUrl("file:KavrelE.html", "/game").toLocalFile(), "/game/file:KavrelE.html");
    EXPECT_TRUE(documentUrl("javascript:alert(1)", "/game").isLocalFile());
    EXPECT_EQ(documentUrl("a b.html", "/game").toLocalFile(), "/game/a b.html");
}

// Runs in a working directory of its own and goes back afterwards.
class StartFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override { QDir::setCurrent(before_); }

    QString path() const { return folder_.path(); }
    void removeFolder() { ASSERT_TRUE(folder_.remove()); }

  private:
    QString before_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(StartFolder, DocumentsOpenFromTheWorkingDirectory) {
    const DesktopDocumentOpener opener;
    EXPECT_EQ(opener.urlFor("KavrelE.html"), QUrl::fromLocalFile(path() + "/KavrelE.html"));
    EXPECT_EQ(opener.urlFor("https://kavrel.example.org/"), QUrl("https://kavrel.example.org/"));
}

// Deleted while the game runs, the working directory has no path any more;
// the help is still looked for where the game started, not at the root.
TEST_F(StartFolder, DeletedWorkingDirectoryStillMeansTheStartFolder) {
    const DesktopDocumentOpener opener;
    removeFolder();
    EXPECT_EQ(opener.urlFor("KavrelE.html"), QUrl::fromLocalFile(path() + "/KavrelE.html"));
    EXPECT_EQ(opener.urlFor("KavrelD.html"), QUrl::fromLocalFile(path() + "/KavrelD.html"));
}

TEST(RecordingDocumentOpener, RemembersWhatItOpened) {
    RecordingDocumentOpener opener;
    DocumentOpener& asInterface = opener;
    asInterface.open("KavrelE.html");
    EXPECT_EQ(opener.opened, QStringList{"KavrelE.html"});
}

}  // namespace
}  // namespace kavrel
