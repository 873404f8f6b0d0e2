/*
 * Builds the fixed-size, frameless language dialog from twip positions: a stretched program icon,
 * three teal headings, a black rule, a bilingual prompt and two flag buttons. A click on either
 * button calls choose(), which records the language, tries to write the language file and accepts
 * the dialog. keyPressEvent swallows Escape so that it cannot reject the dialog.
 */
#include "ui/Splash.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "ui/Form1Files.h"
#include "ui/Pictures.h"
#include "ui/art/CrispPaint.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::ui {

using look::arialFont;
using look::kTeal;
using look::px;
using look::setTextColour;
using look::twipsPoint;
using look::twipsRect;
using look::twipsSize;

namespace {

// Positions a named label by its top left corner only; its size comes from its text and the font
// set just before it is fitted.
QLabel* addLabel(QWidget* frame, const char* name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(at);
    label->adjustSize();  // sized to its text
    return label;
}

// Builds a flag button with the caption under the flag; crispIcon supplies copies enlarged by
// whole factors while setIconSize keeps the flag at its own logical size, 84 x 48. StrongFocus
// lets both Tab and a click focus it.
QToolButton* flagButton(QWidget* frame, const char* name, const QString& caption,
                        const QPixmap& flag, const QRect& geometry) {
    auto* button = new QToolButton(frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(art::crispIcon(flag));
    button->setIconSize(flag.size());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

Splash::Splash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Splash"));
    // Sizes and positions are given in twips and converted by twipsSize and twipsRect;
    // setFixedSize stops any resizing.
    setFixedSize(twipsSize(7335, 4920));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(120, 0, 7095, 4815));

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(twipsRect(300, 255, 1440, 1440));
    // Stretched to the control: 32 to 96 pixels, a whole factor, so it stays sharp.
    const QPixmap stretched =
        programIconPicture().scaled(logo->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // crispScaled then repeats pixels by the screen's whole ratio, so at ratio 2 the 96-pixel logo
    // becomes 2 x 2 blocks while keeping its logical size.
    logo->setPixmap(art::crispScaled(stretched, art::wholeScale(devicePixelRatioF())));

    auto* l1 = addLabel(frame, "Label1", QStringLiteral("Willkommen zum Spiel:"),
                        twipsPoint(2220, 330), arialFont(18, true));
    auto* l2 = addLabel(frame, "Label2", QStringLiteral("Welcome to the Game:"),
                        twipsPoint(2220, 855), arialFont(18, true));
    auto* l3 = addLabel(frame, "Label3", QStringLiteral("» Kavrel «"), twipsPoint(2220, 1365),
                        arialFont(32.25, true));
    for (QLabel* label : {l1, l2, l3}) setTextColour(label, kTeal);

    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("Line1"));
    // px converts each coordinate from twips, but the height is a bare 1, so the rule is one pixel
    // high and runs from 375 to 6720 twips.
    line->setGeometry(px(375), px(2355), px(6720 - 375), 1);
    // Without autoFillBackground the black Window colour set below would not be painted, and the
    // frame would show as no line at all.
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);

    auto* l4 =
        new QLabel(QStringLiteral("Wählen Sie Ihre Sprache:        Select your language:"), frame);
    l4->setObjectName(QStringLiteral("Label4"));
    l4->setFont(arialFont(12, true));
    l4->setAlignment(Qt::AlignCenter);
    l4->setGeometry(twipsRect(45, 2730, 6990, 285));

    command1_ = flagButton(frame, "Command1", QStringLiteral("Deutsch"), germanFlag(),
                           twipsRect(1305, 3300, 1710, 1110));
    command2_ = flagButton(frame, "Command2", QStringLiteral("English"), unitedKingdomFlag(),
                           twipsRect(4035, 3285, 1710, 1110));
    // The dialog is the context object of both connections, so they end when the dialog goes and
    // the captured this never outlives it.
    connect(command1_, &QToolButton::clicked, this, [this] { choose(Sprache::Deutsch); });
    connect(command2_, &QToolButton::clicked, this, [this] { choose(Sprache::English); });
}

void Splash::choose(Sprache language) {
    // chosen_ is set before accept(), so chosen() already holds the language when exec() returns.
    chosen_ = language;
    // The choice holds for this run even when it cannot be stored.
    (void)writeLanguageFile(language);
    accept();
}

void Splash::keyPressEvent(QKeyEvent* event) {
    // Accepting Escape here keeps it from QDialog's handling, which would reject the dialog; every
    // other key goes on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kavrel::ui
