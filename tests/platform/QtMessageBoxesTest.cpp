// The real message and input boxes: icons, buttons, answers and line breaks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ModalAnswer.h"
#include "platform/QtMessageBoxes.h"
#include "platform/ScriptedMessageBoxes.h"

namespace kavrel {
namespace {

// Holds what the timer callback read off the box before answering. The icon starts as NoIcon, so
// if no QMessageBox ever opened, the icon check in the test fails instead of passing by chance.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
    QString title;
};

// Shows a box of `style`, notes what it looked like, then presses `press`
// (or closes the box when `press` is NoButton).
BoxAnswer showAndAnswer(BoxStyle style, QMessageBox::StandardButton press, Seen& seen) {
    // This runs from a timer inside message()'s modal loop, before showAndAnswer returns, so
    // capturing `seen` by reference stays valid. A modal widget of any other type is closed so the
    // loop can end; `seen` then keeps its defaults.
    whenModalOpens([&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        // Read before pressing, because the press or close ends the box.
        seen = {box->icon(), box->standardButtons(), box->text(), box->windowTitle()};
        if (press == QMessageBox::NoButton)
            box->close();
        else
            box->button(press)->click();
    });
    QtMessageBoxes boxes;
    // The text mixes "\r\n" with a lone "\r". The test expects "Zeile 1\nZeile 2\nZeile 3", so
    // message() must turn both forms into one "\n".
    return boxes.message(nullptr, "Zeile 1\r\nZeile 2\rZeile 3", style, "Kavrel");
}

// One row of the table: the style asked for, the icon and button set the box must show, the button
// to press, and the answer message() must give for it.
struct StyleCase {
    const char* name;
    BoxStyle style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    BoxAnswer answer;
};

class QtMessageBox : public ::testing::TestWithParam<StyleCase> {};

TEST_P(QtMessageBox, ShowsTheStyleAndAnswers) {
    const StyleCase& c = GetParam();
    Seen seen;
    EXPECT_EQ(showAndAnswer(c.style, c.press, seen), c.answer);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.text, "Zeile 1\nZeile 2\nZeile 3");
    EXPECT_EQ(seen.title, "Kavrel");
}

constexpr auto kOk = QMessageBox::Ok;
constexpr auto kCancel = QMessageBox::Cancel;
constexpr auto kYes = QMessageBox::Yes;
constexpr auto kNo = QMessageBox::No;
// NoButton makes showAndAnswer close the box instead of pressing a button. The rows show that
// closing maps to the safe answer: No for Question, Cancel for WarningOkCancel.
constexpr auto kClose = QMessageBox::NoButton;

INSTANTIATE_TEST_SUITE_P(
    Styles, QtMessageBox,
    ::testing::Values(StyleCase{"InformationOk", BoxStyle::Information, QMessageBox::Information,
                                kOk, kOk, BoxAnswer::Ok},
                      StyleCase{"WarningOk", BoxStyle::Warning, QMessageBox::Warning, kOk, kOk,
                                BoxAnswer::Ok},
                      StyleCase{"QuestionYes", BoxStyle::Question, QMessageBox::Question,
                                kYes | kNo, kYes, BoxAnswer::Yes},
                      StyleCase{"QuestionNo", BoxStyle::Question, QMessageBox::Question, kYes | kNo,
                                kNo, BoxAnswer::No},
                      StyleCase{"QuestionClosed", BoxStyle::Question, QMessageBox::Question,
                                kYes | kNo, kClose, BoxAnswer::No},
                      StyleCase{"OkCancelOk", BoxStyle::WarningOkCancel, QMessageBox::Warning,
                                kOk | kCancel, kOk, BoxAnswer::Ok},
                      StyleCase{"OkCancelCancel", BoxStyle::WarningOkCancel, QMessageBox::Warning,
                                kOk | kCancel, kCancel, BoxAnswer::Cancel},
                      StyleCase{"OkCancelClosed", BoxStyle::WarningOkCancel, QMessageBox::Warning,
                                kOk | kCancel, kClose, BoxAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// Works like showAndAnswer but for input(). `prompt` and `title` are filled from inside the modal
// loop. When `titleRoom` is given, it receives the dialog's width minus the width of the title.
QString typeIntoInputBox(const QString& typed, bool accept, QString& prompt, QString& title,
                         const QString& askedTitle = "Add new word to vocabulary",
                         int* titleRoom = nullptr) {
    whenModalOpens([&, typed, accept, titleRoom](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        prompt = dialog->labelText();
        title = dialog->windowTitle();
        if (titleRoom) {
            QFont bold = dialog->font();
            // The title is measured in a bold version of the dialog's font, so the room left over
            // is not overstated.
            bold.setBold(true);
            *titleRoom = dialog->width() - QFontMetrics(bold).horizontalAdvance(title);
        }
        // The line edit must start empty: input() offers no default word.
        EXPECT_EQ(dialog->textValue(), "");
        // The text is set on the dialog's line edit directly, so typing is skipped and spaces are
        // kept as given.
        dialog->findChild<QLineEdit*>()->setText(typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QtMessageBoxes boxes;
    // The prompt's "\r\n\r\n" must arrive as "\n\n", as GivesWhatWasTyped checks.
    return boxes.input(nullptr, "Enter a new word:\r\n\r\nminimal", askedTitle);
}

TEST(QtInputBox, GivesWhatWasTyped) {
    QString prompt, title;
    EXPECT_EQ(typeIntoInputBox(" baum ", true, prompt, title), " baum ");
    EXPECT_EQ(prompt, "Enter a new word:\n\nminimal");
    EXPECT_EQ(title, "Add new word to vocabulary");
}

// The title bar shows the whole title in both languages: beside it there is
// room for the window menu's icon and three buttons.
TEST(QtInputBox, WideEnoughForItsTitle) {
    // The two titles stand for the two languages. The German one is the longer of the two.
    for (const QString asked :
         {"Neues Wort dem Wortschatz hinzufügen", "Add new word to vocabulary"}) {
        QString prompt, title;
        int room = 0;
        typeIntoInputBox("", false, prompt, title, asked, &room);
        EXPECT_EQ(title, asked);
        // 4 * 24 = 96 pixels: one 24-pixel place each for the icon and the three buttons.
        EXPECT_GE(room, 4 * 24) << title.toStdString();
    }
}

TEST(QtInputBox, CancelGivesEmptyText) {
    QString prompt, title;
    // Cancelling throws away what was typed: "HAUS" was entered, yet the result is empty.
    EXPECT_EQ(typeIntoInputBox("HAUS", false, prompt, title), "");
}

TEST(WithQtLineBreaks, CrAloneOrWithLf) {
    EXPECT_EQ(withQtLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
    // Each "\r\n" pair becomes one break, so four characters give two newlines, not four.
    EXPECT_EQ(withQtLineBreaks("\r\n\r\n"), "\n\n");
}

// Queued answers are used in call order. Once none is left, each box gets a fixed default and is
// counted by unscripted().
TEST(ScriptedMessageBoxes, RecordsBoxesAndAnswersInOrder) {
    ScriptedMessageBoxes boxes;
    boxes.answerMessage(BoxAnswer::Yes);
    boxes.answerInput("HAUS");
    int seenDuringShow = 0;
    boxes.onShow = [&](const ShownBox&) { ++seenDuringShow; };

    EXPECT_EQ(boxes.message(nullptr, "Frage?", BoxStyle::Question, "Frage"), BoxAnswer::Yes);
    EXPECT_EQ(boxes.input(nullptr, "Wort:", "Titel"), "HAUS");
    EXPECT_EQ(boxes.unscripted(), 0);
    // Nothing queued: answers as if closed or cancelled, and counts it.
    EXPECT_EQ(boxes.message(nullptr, "x", BoxStyle::Question, "t"), BoxAnswer::No);
    EXPECT_EQ(boxes.message(nullptr, "x", BoxStyle::WarningOkCancel, "t"), BoxAnswer::Cancel);
    EXPECT_EQ(boxes.message(nullptr, "x", BoxStyle::Information, "t"), BoxAnswer::Ok);
    EXPECT_EQ(boxes.input(nullptr, "x", "t"), "");
    EXPECT_EQ(boxes.unscripted(), 4);

    // shown() keeps every box, scripted or not, in call order, and onShow ran once for each.
    ASSERT_EQ(boxes.shown().size(), 6u);
    EXPECT_EQ(seenDuringShow, 6);
    EXPECT_EQ(boxes.shown()[0].kind, ShownBox::Kind::Message);
    EXPECT_EQ(boxes.shown()[0].text, "Frage?");
    EXPECT_EQ(boxes.shown()[0].style, BoxStyle::Question);
    EXPECT_EQ(boxes.shown()[0].title, "Frage");
    EXPECT_EQ(boxes.shown()[1].kind, ShownBox::Kind::Input);
    EXPECT_EQ(boxes.shown()[1].text, "Wort:");
}

}  // namespace
}  // namespace kavrel
