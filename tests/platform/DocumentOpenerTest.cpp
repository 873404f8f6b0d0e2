// Which URL a document name or a web address becomes.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/DocumentOpener.h"
#include "platform/RecordingDocumentOpener.h"

namespace kavrel {
namespace {

TEST(DocumentUrl, WebAddressesStayAddresses) {
    EXPECT_EQ(documentUrl("https://kavrel.example.org/"), QUrl("https://kavrel.example.org/"));
    EXPECT_EQ(documentUrl("http://example.org/a?b=c"), QUrl("http://example.org/a?b=c"));
    EXPECT_EQ(documentUrl("mailto:a@example.org"), QUrl("mailto:a@example.org"));
}

TEST(DocumentUrl, NamesAreFilesInTheWorkingDirectory) {
    const QUrl url = documentUrl("KavrelD.html");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QDir::current().absoluteFilePath("KavrelD.html"));
    // Not a scheme the opener would hand on: still a file name.
    EXPECT_TRUE(documentUrl("file:KavrelE.html").isLocalFile());
    EXPECT_TRUE(documentUrl("javascript:alert(1)").isLocalFile());
    EXPECT_TRUE(documentUrl("a b.html").isLocalFile());
}

TEST(RecordingDocumentOpener, RemembersWhatItOpened) {
    RecordingDocumentOpener opener;
    DocumentOpener& asInterface = opener;
    asInterface.open("KavrelE.html");
    EXPECT_EQ(opener.opened, QStringList{"KavrelE.html"});
}

}  // namespace
}  // namespace kavrel
