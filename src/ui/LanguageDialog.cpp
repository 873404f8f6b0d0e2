/*
 * Builds the frameless start-up dialog that asks for a language. It shows a logo, welcome lines in
 * both languages, a black divider and two flag buttons, all placed from twips design values.
 * Clicking a flag stores that language in chosen_ and accepts the dialog. Escape is swallowed so
 * the key cannot reject it. If the dialog closes any other way, chosen_ stays as it was.
 */
#include "ui/LanguageDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"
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

QLabel* addLabel(QWidget* frame, const char* name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(at);
    label->adjustSize();  // sized to its text
    return label;
}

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

LanguageDialog::LanguageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("languageDialog"));
    setFixedSize(twipsSize(7335, 4920));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(twipsRect(120, 0, 7095, 4815));

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(twipsRect(300, 255, 1440, 1440));
    // Stretched to the control: 32 to 96 pixels, a whole factor, so it stays sharp.
    const QPixmap stretched = pictures::programIconPixmap().scaled(
        logo->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    logo->setPixmap(art::crispScaled(stretched, art::wholeScale(devicePixelRatioF())));

    auto* l1 = addLabel(frame, "welcomeGerman", QStringLiteral("Willkommen zum Spiel:"),
                        twipsPoint(2220, 330), arialFont(18, true));
    auto* l2 = addLabel(frame, "welcomeEnglish", QStringLiteral("Welcome to the Game:"),
                        twipsPoint(2220, 855), arialFont(18, true));
    auto* l3 = addLabel(frame, "gameName", QStringLiteral("» Kavrel «"), twipsPoint(2220, 1365),
                        arialFont(32.25, true));
    for (QLabel* label : {l1, l2, l3}) setTextColour(label, kTeal);

    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    // A one-pixel-high bar from 375 to 6720 twips across the frame. Each twips value goes through
    // px on its own, and the height is one pixel, not twips.
    line->setGeometry(px(375), px(2355), px(6720 - 375), 1);
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);

    auto* l4 =
        new QLabel(QStringLiteral("Wählen Sie Ihre Sprache:        Select your language:"), frame);
    l4->setObjectName(QStringLiteral("chooseLanguage"));
    l4->setFont(arialFont(12, true));
    l4->setAlignment(Qt::AlignCenter);
    l4->setGeometry(twipsRect(45, 2730, 6990, 285));

    germanButton_ = flagButton(frame, "germanButton", QStringLiteral("Deutsch"),
                               pictures::germanFlag(), twipsRect(1305, 3300, 1710, 1110));
    englishButton_ = flagButton(frame, "englishButton", QStringLiteral("English"),
                                pictures::ukFlag(), twipsRect(4035, 3285, 1710, 1110));
    // Both buttons go through choose, which sets chosen_ before accept, so the value is already in
    // place once the dialog is accepted.
    connect(germanButton_, &QToolButton::clicked, this, [this] { choose(Language::German); });
    connect(englishButton_, &QToolButton::clicked, this, [this] { choose(Language::English); });
}

void LanguageDialog::choose(Language language) {
    chosen_ = language;
    accept();
}

void LanguageDialog::keyPressEvent(QKeyEvent* event) {
    // Escape is accepted and dropped instead of reaching QDialog, which would reject the dialog.
    // All other keys keep the default handling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kavrel::ui
