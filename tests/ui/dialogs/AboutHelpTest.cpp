// The about dialog and the help document, through the menu flows.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <QtTest>

#include "ScriptedModal.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Homepage.h"

using namespace kavrel;
using namespace kavrel::dialogs;
using namespace kavrel::dialogs::testing;

namespace {

// Returns the text of the child label with this object name.
QString labelText(QDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

// Returns the button with this object name, or null when the dialog has none.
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
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void noticeAndTermsAreBlackOnADarkTheme();
    void helpDocumentByLanguage();
};

// There is one row per language, and each holds every text the about dialog shows in it. The
// version string is joined at compile time from the literal prefix and KAVREL_VERSION.
void AboutHelpTest::aboutTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("homepageButton");
    QTest::addColumn<QString>("homepageTip");
    QTest::addColumn<QString>("okTip");
    QTest::addColumn<QString>("termsStart");
    QTest::newRow("German") << Language::German << "über Kavrel"
                            << "Version " KAVREL_VERSION << "Homepage besuchen"
                            << "kavrel.codeberg.page besuchen"
                            << "Fenster schließen"
                            << "Kavrel ist freie Software";
    QTest::newRow("English") << Language::English << "about Kavrel"
                             << "V " KAVREL_VERSION << "Visit Author's Homepage"
                             << "kavrel.codeberg.page"
                             << "Close"
                             << "Kavrel is free software";
}

// All checks on the dialog run inside the scripted step, which receives the dialog when showAbout
// opens it. The end of the test then confirms that exactly this one dialog was shown and no
// message box.
void AboutHelpTest::aboutTexts() {
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, version);
    QFETCH(QString, homepageButton);
    QFETCH(QString, homepageTip);
    QFETCH(QString, okTip);
    QFETCH(QString, termsStart);

    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then([&](QDialog& about) {
        QCOMPARE(about.objectName(), "aboutDialog");
        QCOMPARE(about.windowTitle(), caption);
        QVERIFY(!about.windowIcon().isNull());
        QCOMPARE(labelText(about, "nameLabel"), "Kavrel");
        QCOMPARE(labelText(about, "versionLabel"), version);
        // The tagline is the same in both languages.
        QCOMPARE(labelText(about, "taglineLabel"), "Eine Fromselei");
        QVERIFY(labelText(about, "noticeLabel").contains(kHomepageHost));
        // The notice names the homepage host but not the licence. The licence name is looked for
        // in the terms label further down.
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
        // Every child widget needs an accessible name. The failure message carries the child's
        // object name to show which one lacks it.
        for (QWidget* child : about.findChildren<QWidget*>()) {
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        // Escape closes it like OK.
        QTest::keyClick(&about, Qt::Key_Escape);
        // Escape ends with Rejected and the OK button with Accepted, so the two ways out differ
        // only in the result code.
        QCOMPARE(about.result(), int(QDialog::Rejected));
        button(about, "okButton")->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    });

    // The last argument opens an address. No address is expected here, so it ignores what it gets.
    showAbout(&main, language, boxes, modal.show(), [](const QString&) {});

    QCOMPARE(modal.shown(), std::vector<QString>{"aboutDialog"});
    QVERIFY(boxes.shown().empty());
}

void AboutHelpTest::homepageQuestion_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("opened");

    // The question uses a lone carriage return as each line end and keeps its trailing blanks.
    // Both texts are compared exactly, and the host line is indented by two blanks in German but
    // one in English.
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
    QTest::newRow("German Cancel") << Language::German << BoxAnswer::Cancel << german << false;
    QTest::newRow("German OK") << Language::German << BoxAnswer::Ok << german << true;
    QTest::newRow("English Cancel") << Language::English << BoxAnswer::Cancel << english << false;
    QTest::newRow("English OK") << Language::English << BoxAnswer::Ok << english << true;
}

void AboutHelpTest::homepageQuestion() {
    QFETCH(Language, language);
    QFETCH(BoxAnswer, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);

    QMainWindow main;
    ScriptedMessageBoxes boxes;
    // The scripted boxes answer the homepage question with this row's button.
    boxes.answerMessage(answer);
    ScriptedModal modal;
    QStringList openedAddresses;
    // The step only presses the homepage button. The question box and the opener are checked after
    // showAbout returns.
    modal.then([&](QDialog& about) {
        button(about, "homepageButton")->click();
        // Whatever the answer, the about dialog stays open.
        QCOMPARE(about.result(), 0);
    });

    // Every address handed to the opener is collected, so the check below can tell whether the
    // question led to opening the homepage.
    showAbout(&main, language, boxes, modal.show(),
              [&](const QString& address) { openedAddresses << address; });

    // Exactly one box appears, titled Internet and of the warning style with OK and Cancel. Only
    // OK hands the https address of the homepage to the opener. Cancel hands it nothing.
    QCOMPARE(boxes.shown().size(), std::size_t(1));
    const ShownBox& box = boxes.shown().front();
    QCOMPARE(box.text, question);
    QCOMPARE(box.title, "Internet");
    QCOMPARE(box.style, BoxStyle::WarningOkCancel);
    QCOMPARE(openedAddresses,
             opened ? QStringList{"https://kavrel.codeberg.page/"} : QStringList{});
}

// The rows cover Return on OK, Return and keypad Enter on the homepage button, and Escape on the
// homepage button. Escape closes the dialog without asking, whatever has the focus.
void AboutHelpTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closed");  // the about dialog
    QTest::addColumn<bool>("asked");   // the homepage question
    QTest::newRow("Enter on OK") << "okButton" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter on the homepage button")
        << "homepageButton" << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter on the homepage button")
        << "homepageButton" << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Escape on the homepage button")
        << "homepageButton" << int(Qt::Key_Escape) << true << false;
}

void AboutHelpTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closed);
    QFETCH(bool, asked);

    QMainWindow main;
    ScriptedMessageBoxes boxes;
    boxes.answerMessage(BoxAnswer::Cancel);
    ScriptedModal modal;
    modal.then([&](QDialog& about) {
        // Focus can only be checked on an active window, so the step shows the dialog and waits
        // until it is active before moving the focus.
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QAbstractButton* focused = button(about, qPrintable(focus));
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        // OK looks like the button Enter presses only while it is the one.
        auto* ok = about.findChild<QPushButton*>("okButton");
        QCOMPARE(ok->isDefault(), focus == QLatin1String("okButton"));
        // Keypad Enter is sent with the keypad modifier, as a keypad sends it. Return is sent with
        // no modifier.
        QTest::keyClick(focused, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(about.isVisible(), !closed);
        about.hide();
    });

    showAbout(&main, Language::German, boxes, modal.show(), [](const QString&) {});

    // The homepage question appears only in the rows where Enter reached the homepage button. It
    // is then answered with Cancel, so nothing is opened.
    QCOMPARE(boxes.shown().size(), std::size_t(asked ? 1 : 0));
    if (asked) QCOMPARE(boxes.shown().front().title, "Internet");
}

// A dark desktop theme gives light text; the notice and the terms stay black.
void AboutHelpTest::noticeAndTermsAreBlackOnADarkTheme() {
    // The application palette is saved, swapped for one with white text on a mid grey window, and
    // put back once showAbout returns.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, QColor(128, 128, 128));
    QApplication::setPalette(dark);

    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then([&](QDialog& about) {
        for (const char* name : {"noticeLabel", "termsLabel"}) {
            const QImage shown = about.findChild<QLabel*>(QLatin1String(name))->grab().toImage();
            int black = 0;
            int light = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    // A pixel counts as black when all three channels are below 40, and as light
                    // when its lightness is above 200. The theme's white text would show up as
                    // light pixels, while the grey window does not count as either.
                    if (c.red() < 40 && c.green() < 40 && c.blue() < 40) ++black;
                    if (c.lightness() > 200) ++light;
                }
            }
            // More than 50 black pixels show that text is drawn in black. Not one light pixel
            // shows that the theme's white did not reach the label.
            QVERIFY2(black > 50, name);
            QVERIFY2(light == 0, name);
        }
    });
    showAbout(&main, Language::English, boxes, modal.show(), [](const QString&) {});
    // The palette is put back before the final check, so a failing check there does not leave the
    // dark palette behind.
    QApplication::setPalette(before);
    QCOMPARE(modal.shown(), std::vector<QString>{"aboutDialog"});
}

// openHelp only names a document for the opener. Collecting the names shows German gives
// KavrelD.html and English gives KavrelE.html, in call order.
void AboutHelpTest::helpDocumentByLanguage() {
    QStringList opened;
    const OpenDocument open = [&](const QString& name) { opened << name; };
    openHelp(Language::German, open);
    openHelp(Language::English, open);
    QCOMPARE(opened, (QStringList{"KavrelD.html", "KavrelE.html"}));
}

QTEST_MAIN(AboutHelpTest)
#include "AboutHelpTest.moc"
