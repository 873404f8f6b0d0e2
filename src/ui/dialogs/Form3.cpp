/*
 * A modal game-over dialog: one large centred label and a default OK button whose click calls
 * accept(), the only path in this file that closes it. Title and label text are chosen from
 * `sprache`, English or otherwise German. The dialog is centred over `main` once its fixed size is
 * set.
 */
#include "ui/dialogs/Form3.h"

#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/Placement.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::dialogs {

using look::arialFont;
using look::kTeal;
using look::setTextColour;
using look::twipsRect;
using look::twipsSize;

Form3::Form3(QWidget* main, Sprache sprache)
    : QDialog(main),
      Label1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this)) {
    const bool english = sprache == Sprache::English;
    setObjectName(QStringLiteral("Form3"));
    setCaptionOnlyFrame(this);
    // The fixed size must be set before centreOver, which centres the frame it finds at that
    // moment.
    setFixedSize(twipsSize(5055, 2175));
    setWindowTitle(english ? QStringLiteral("End of Game") : QStringLiteral("Spielende"));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 360, 4815, 615));
    Label1->setText(english ? QStringLiteral("Game Over!") : QStringLiteral("Spielende!"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(arialFont(21.75));
    setTextColour(Label1, kTeal);
    Label1->setAccessibleName(Label1->text());

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1200, 1200, 2655, 615));
    Command1->setDefault(true);
    Command1->setAccessibleName(QStringLiteral("OK"));
    // OK goes straight to accept(); no result is kept.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    centreOver(this, main);
}

}  // namespace kavrel::dialogs
