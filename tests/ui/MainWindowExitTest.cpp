// Every closing of the main window says goodbye in the running language and
// then ends the program; it cannot be cancelled.
#include <QAction>
#include <QCloseEvent>
#include <QTest>

#include "MainWindowFixture.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

class MainWindowExitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyClosingSaysGoodbye_data();
    void everyClosingSaysGoodbye();
    void goodbyeComesOnceAndCannotBeCancelled();
};

void MainWindowExitTest::everyClosingSaysGoodbye_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("how");  // "box", "menu", "system"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString german = QStringLiteral(
        "Vielen Dank für die Benutzung dieses Spiels !  \r\n"
        "Haben Sie mir eigentlich schon eine Postkarte geschrieben ?  ");
    const QString english = QStringLiteral(
        "Thank you for choosing this game !  \r\nHave you already sent me a postcard ?  ");
    for (const char* how : {"box", "menu", "system"}) {
        QTest::addRow("German, %s", how)
            << false << QString::fromLatin1(how) << german << QStringLiteral("Und Tschüß!");
        QTest::addRow("English, %s", how)
            << true << QString::fromLatin1(how) << english << QStringLiteral("So long!");
    }
}

void MainWindowExitTest::everyClosingSaysGoodbye() {
    QFETCH(bool, english);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MainWindowFixture f;
    english ? f.englishFiles() : f.germanFiles();
    MainWindow& w = f.start();
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    int endsWhileBoxOpen = -1;
    f.boxes.onShow = [&](const ShownBox&) { endsWhileBoxOpen = f.programEnds; };

    if (how == "box") {
        w.close();  // the close box
    } else if (how == "menu") {
        w.menu().quitAction->trigger();
    } else {
        QCloseEvent request;  // the window manager's or the session's request
        QCoreApplication::sendEvent(&w, &request);
        QVERIFY(request.isAccepted());
    }

    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    const ShownBox& box = f.boxes.shown().front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, BoxStyle::Information);
    QCOMPARE(endsWhileBoxOpen, 0);  // the program ends after the box, not before
    QCOMPARE(f.programEnds, 1);
}

void MainWindowExitTest::goodbyeComesOnceAndCannotBeCancelled() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.boxes.answerMessage(BoxAnswer::Cancel);  // whatever the box answers
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    // Ending the program may close the window once more: no second goodbye.
    w.close();
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    QCOMPARE(f.programEnds, 1);
}

QTEST_MAIN(MainWindowExitTest)
#include "MainWindowExitTest.moc"
