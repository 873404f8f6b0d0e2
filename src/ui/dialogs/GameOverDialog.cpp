/*
 * A modal game-over dialog whose title and message come from one EndOfGameTexts lookup for
 * `language`. It holds a centred teal label and a default OK button wired to accept(). Once its
 * fixed size is set, it is centred over `main`.
 */
#include "ui/dialogs/GameOverDialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/EndOfGameTexts.h"
#include "ui/dialogs/Placement.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::dialogs {

using look::arialFont;
using look::kTeal;
using look::setTextColour;
using look::twipsRect;
using look::twipsSize;

GameOverDialog::GameOverDialog(QWidget* main, Language language)
    : QDialog(main),
      messageLabel_(new QLabel(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    // The texts are looked up once and copied, then shared by the title and the label.
    const EndOfGameTexts texts = endOfGameTexts(language);
    setObjectName(QStringLiteral("gameOverDialog"));
    setCaptionOnlyFrame(this);
    setFixedSize(twipsSize(5055, 2175));
    setWindowTitle(texts.title);

    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setGeometry(twipsRect(120, 360, 4815, 615));
    messageLabel_->setText(texts.gameOver);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setFont(arialFont(21.75));
    setTextColour(messageLabel_, kTeal);
    messageLabel_->setAccessibleName(messageLabel_->text());

    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsRect(1200, 1200, 2655, 615));
    okButton_->setDefault(true);
    okButton_->setAccessibleName(QStringLiteral("OK"));
    // OK's click is wired to accept(); the header's empty reject() keeps Escape from closing the
    // dialog.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Centring comes after setFixedSize, since it works from the current frame size.
    centreOver(this, main);
}

}  // namespace kavrel::dialogs
