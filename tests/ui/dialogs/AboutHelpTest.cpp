// The about dialog and the help document, through the menu flows.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "ScriptedModal.h"
#include "platform/ScriptedDialogs.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Homepage.h"

using namespace kavrel;
using namespace kavrel::dialogs;
using namespace kavrel::dialogs::testing;

namespace {

QString labelText(QDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

QAbstractButton* button(QDialog& dialog, const char* name) {
    return dialog.findChild<QAbstractButton*>(QLatin1String(name));
}

}  // namespace

class AboutHelpTest : public QObject {
    Q_OBJECT
  private slots:
    void aboutTexts_data();
    void aboutTexts();
    void homepageQuestion_data();
    void homepageQuestion();
    void helpDocumentByLanguage();
};

void AboutHelpTest::aboutTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("homepageButton");
    QTest::addColumn<QString>("homepageTip");
    QTest::addColumn<QString>("okTip");
    QTest::addColumn<QString>("termsStart");
    QTest::newRow("German") << Language::German << "über Kavrel"
                            << "Version 1.0"
                            << "Homepage besuchen"
                            << "kavrel.codeberg.page besuchen"
                            << "Fenster schließen"
                            << "Kavrel ist freie Software";
    QTest::newRow("English") << Language::English << "about Kavrel"
                             << "V 1.0"
                             << "Visit Author's Homepage"
                             << "kavrel.codeberg.page"
                             << "Close"
                             << "Kavrel is free software";
}

void AboutHelpTest::aboutTexts() {
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, version);
    QFETCH(QString, homepageButton);
    QFETCH(QString, homepageTip);
    QFETCH(QString, okTip);
    QFETCH(QString, termsStart);

    QMainWindow main;
    ScriptedDialogs dialogs;
    ScriptedModal modal;
    modal.then([&](QDialog& about) {
        QCOMPARE(about.objectName(), "aboutDialog");
        QCOMPARE(about.windowTitle(), caption);
        QVERIFY(!about.windowIcon().isNull());
        QCOMPARE(labelText(about, "nameLabel"), "Kavrel");
        QCOMPARE(labelText(about, "versionLabel"), version);
        QCOMPARE(labelText(about, "taglineLabel"), "Eine Fromselei");
        QVERIFY(labelText(about, "noticeLabel").contains(kHomepageHost));
        QVERIFY(labelText(about, "noticeLabel").contains("GPL") == false);
        QVERIFY2(labelText(about, "termsLabel").startsWith(termsStart),
                 qPrintable(labelText(about, "termsLabel")));
        QVERIFY(labelText(about, "termsLabel").contains("GNU General Public License"));
        QCOMPARE(button(about, "homepageButton")->text(), homepageButton);
        QCOMPARE(button(about, "homepageButton")->toolTip(), homepageTip);
        QCOMPARE(button(about, "okButton")->text(), "OK");
        QCOMPARE(button(about, "okButton")->toolTip(), okTip);
        QVERIFY(about.findChild<QPushButton*>("okButton")->isDefault());
        const Qt::WindowFlags flags = about.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        for (QWidget* child : about.findChildren<QWidget*>()) {
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        // Escape closes it like OK.
        QTest::keyClick(&about, Qt::Key_Escape);
        QCOMPARE(about.result(), int(QDialog::Rejected));
        button(about, "okButton")->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    });

    showAbout(&main, language, dialogs, modal.show(), [](const QString&) {});

    QCOMPARE(modal.shown(), std::vector<QString>{"aboutDialog"});
    QVERIFY(dialogs.shown().empty());
}

void AboutHelpTest::homepageQuestion_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("opened");

    const QString german = QStringLiteral(
        " Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   \r"
        " weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder\r"
        " aufgebaut werden können.\r"
        "\r"
        " Folgende Seite wird aufgerufen:\r"
        "\r"
        "  kavrel.codeberg.page\r");
    const QString english = QStringLiteral(
        " Press the «OK» button, if you like to visit the author's homepage.  \r"
        " You should be able to connect to the internet or should be\r"
        " online already.\r"
        "\r"
        " This website will be visited:\r"
        "\r"
        " kavrel.codeberg.page\r");
    QTest::newRow("German Cancel") << Language::German << MsgResult::Cancel << german << false;
    QTest::newRow("German OK") << Language::German << MsgResult::Ok << german << true;
    QTest::newRow("English Cancel") << Language::English << MsgResult::Cancel << english << false;
    QTest::newRow("English OK") << Language::English << MsgResult::Ok << english << true;
}

void AboutHelpTest::homepageQuestion() {
    QFETCH(Language, language);
    QFETCH(MsgResult, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);

    QMainWindow main;
    ScriptedDialogs dialogs;
    dialogs.answerMessage(answer);
    ScriptedModal modal;
    QStringList openedAddresses;
    modal.then([&](QDialog& about) {
        button(about, "homepageButton")->click();
        // Whatever the answer, the about dialog stays open.
        QCOMPARE(about.result(), 0);
    });

    showAbout(&main, language, dialogs, modal.show(),
              [&](const QString& address) { openedAddresses << address; });

    QCOMPARE(dialogs.shown().size(), std::size_t(1));
    const ShownBox& box = dialogs.shown().front();
    QCOMPARE(box.text, question);
    QCOMPARE(box.title, "Internet");
    QCOMPARE(box.style, MsgStyle::WarningOkCancel);
    QCOMPARE(openedAddresses,
             opened ? QStringList{"https://kavrel.codeberg.page/"} : QStringList{});
}

void AboutHelpTest::helpDocumentByLanguage() {
    QStringList opened;
    const OpenDocument open = [&](const QString& name) { opened << name; };
    openHelp(Language::German, open);
    openHelp(Language::English, open);
    QCOMPARE(opened, (QStringList{"KavrelD.html", "KavrelE.html"}));
}

QTEST_MAIN(AboutHelpTest)
#include "AboutHelpTest.moc"
