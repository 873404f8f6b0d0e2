/*
 * The modal name-entry dialog for the Top 10, with all its texts taken from endOfGameTexts for
 * `language`. The constructor lays out a prompt label, a name field and a default OK button, then
 * centres the dialog over `main`. OK runs acceptName. It turns an empty field into the default
 * name and checks the name with `fits_`. A failing name gets a refusal through `boxes_` and the
 * dialog stays open. Otherwise the name is stored in playerName_ and accept() closes the dialog.
 */
#include "ui/dialogs/NameEntryDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/EndOfGameTexts.h"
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

}  // namespace

// `fits` may be empty; acceptName then takes every name.
NameEntryDialog::NameEntryDialog(QWidget* main, Language language, MessageBoxes& boxes,
                                 NameCheck fits)
    : QDialog(main),
      language_(language),
      boxes_(boxes),
      fits_(std::move(fits)),
      playerName_(kDefaultName),
      nameField_(new QLineEdit(this)),
      messageLabel_(new QLabel(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    const EndOfGameTexts texts = endOfGameTexts(language);
    setObjectName(QStringLiteral("nameEntryDialog"));
    setCaptionOnlyFrame(this);
    setFixedSize(twipsSize(6015, 3150));
    setWindowTitle(texts.title);

    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setGeometry(twipsRect(120, 1320, 5775, 615));
    messageLabel_->setText(texts.namePrompt);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    messageLabel_->setFont(arialFont(12));
    setTextColour(messageLabel_, kTeal);

    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setGeometry(twipsRect(360, 360, 5295, 495));
    nameField_->setAlignment(Qt::AlignCenter);
    nameField_->setFont(timesFont(14.25));
    nameField_->setAccessibleName(texts.nameField);
    // The field's accessible description repeats the prompt, so a screen reader gives the request
    // together with the field.
    nameField_->setAccessibleDescription(messageLabel_->text());
    messageLabel_->setBuddy(nameField_);
    messageLabel_->setAccessibleName(messageLabel_->text());

    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsRect(1680, 2160, 2655, 615));
    // As the default button, OK also fires when Return is pressed in the field.
    okButton_->setDefault(true);
    okButton_->setAccessibleName(QStringLiteral("OK"));
    connect(okButton_, &QPushButton::clicked, this, &NameEntryDialog::acceptName);

    nameField_->setFocus();
    // Centring comes after setFixedSize because it uses the current frame size.
    centreOver(this, main);
}

void NameEntryDialog::acceptName() {
    // The name is kept exactly as typed: no trimming.
    QString name = nameField_->text();
    // Only an empty field becomes "Kavrel"; a name of spaces alone is kept as typed.
    if (name.isEmpty()) name = kDefaultName;
    // On refusal the method returns before accept(), so the dialog stays open and playerName_ is
    // unchanged; the focus returns to the field for another try.
    if (fits_ && !fits_(name)) {
        const EndOfGameTexts texts = endOfGameTexts(language_);
        boxes_.message(this, texts.nameRefused, BoxStyle::Information, texts.nameRefusedTitle);
        nameField_->setFocus();
        return;
    }
    playerName_ = name;
    accept();
}

}  // namespace kavrel::dialogs
