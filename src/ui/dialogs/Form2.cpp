/*
 * A modal dialog that asks for the player's name at the end of a game, with every text picked from
 * `sprache` on the spot. The constructor lays out a prompt label, a line edit and a default OK
 * button, then centres the dialog over `main`. OK runs Command1_Click. It replaces an empty field
 * with the default name and asks `fits_` whether the name can be stored. A refused name gets a
 * message through `dialogs_` and the dialog stays open. An accepted name goes into spielername_
 * before accept() closes the dialog.
 */
#include "ui/dialogs/Form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/Placement.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::dialogs {

using look::arialFont;
using look::kTeal;
using look::setTextColour;
using look::timesFont;
using look::twipsRect;
using look::twipsSize;

namespace {

const QString kDefaultName = QStringLiteral("Kavrel");

// Names the Top 10 file cannot carry are rare: a character outside the code
// page, or a double quote where the field rules need quotes.
QString refusedText(Sprache sprache) {
    // Any Sprache other than English gets the German text.
    if (sprache == Sprache::English) {
        return QStringLiteral(
            " This name cannot be stored in the Top 10 as typed.  \r\n"
            " Please leave out double quotes and special characters.  ");
    }
    return QStringLiteral(
        " Dieser Name kann so nicht in die Top 10 eingetragen werden.  \r\n"
        " Bitte ohne Anführungszeichen und Sonderzeichen eingeben.  ");
}

}  // namespace

// `fits` may be empty; Command1_Click then accepts every name.
Form2::Form2(QWidget* main, Sprache sprache, Dialogs& dialogs, NameCheck fits)
    : QDialog(main),
      sprache_(sprache),
      dialogs_(dialogs),
      fits_(std::move(fits)),
      spielername_(kDefaultName),
      Text1(new QLineEdit(this)),
      Label1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this)) {
    const bool english = sprache == Sprache::English;
    setObjectName(QStringLiteral("Form2"));
    setCaptionOnlyFrame(this);
    setFixedSize(twipsSize(6015, 3150));
    setWindowTitle(english ? QStringLiteral("End of Game") : QStringLiteral("Spielende"));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 1320, 5775, 615));
    Label1->setText(english ? QStringLiteral("Please enter your name for the Top 10!")
                            : QStringLiteral("Bitte den Namen für die Top 10 eingeben."));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(arialFont(12));
    setTextColour(Label1, kTeal);

    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(360, 360, 5295, 495));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(timesFont(14.25));
    Text1->setAccessibleName(english ? QStringLiteral("Your name") : QStringLiteral("Ihr Name"));
    // The field's accessible description repeats the prompt, so a screen reader gives the request
    // together with the field.
    Text1->setAccessibleDescription(Label1->text());
    Label1->setBuddy(Text1);
    Label1->setAccessibleName(Label1->text());

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1680, 2160, 2655, 615));
    // As the default button, OK also fires when Return is pressed in the field.
    Command1->setDefault(true);
    Command1->setAccessibleName(QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    Text1->setFocus();
    // Centring comes last because it uses the current frame size, which setFixedSize has just
    // fixed.
    centreOver(this, main);
}

void Form2::Command1_Click() {
    // The name is kept exactly as typed: no trimming.
    QString name = Text1->text();
    // Only a truly empty field becomes "Kavrel"; a name of spaces alone is kept as typed.
    if (name.isEmpty()) name = kDefaultName;
    // On refusal the method returns without accept(), so the dialog stays open and spielername_
    // keeps its earlier value; the focus goes back to the field for another try.
    if (fits_ && !fits_(name)) {
        const bool english = sprache_ == Sprache::English;
        dialogs_.message(this, refusedText(sprache_), MsgStyle::Information,
                         english ? QStringLiteral("Error") : QStringLiteral("Fehler"));
        Text1->setFocus();
        return;
    }
    spielername_ = name;
    accept();
}

}  // namespace kavrel::dialogs
