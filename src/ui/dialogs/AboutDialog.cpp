#include "ui/dialogs/AboutDialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"
#include "ui/dialogs/AboutTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Homepage.h"
#include "ui/dialogs/Placement.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::dialogs {

using look::arialFont;
using look::kDarkTeal;
using look::px;
using look::sansFont;
using look::setTextColour;
using look::twipsRect;
using look::twipsSize;

namespace {

// The default face of a label that was given no font of its own.
constexpr qreal kPlainPoints = 8.25;

QLabel* makeLabel(QWidget* parent, const char* objectName, const QRect& geometry) {
    QLabel* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(geometry);
    label->setFont(sansFont(kPlainPoints));
    return label;
}

// A picture button that Enter presses while it has the focus, as Enter presses
// a focused push button. A plain tool button leaves Enter to the dialog, which
// would press OK instead. While it has the focus, OK does not look like the
// button Enter presses.
class PictureButton final : public QToolButton {
  public:
    PictureButton(QWidget* parent, QPushButton* defaultButton)
        : QToolButton(parent), defaultButton_(defaultButton) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        if (defaultButton_) defaultButton_->setDefault(false);
        QToolButton::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (defaultButton_) defaultButton_->setDefault(true);
        QToolButton::focusOutEvent(event);
    }

  private:
    QPointer<QPushButton> defaultButton_;  // a sibling, which may go first
};

// Shrinks the button's font, a quarter point at a time, until its caption
// fits on one line: an elided caption would not say where the button leads.
void fitTextToWidth(QToolButton* button) {
    constexpr int kMargin = 8;  // the frame and padding of the button
    constexpr qreal kSmallest = 6;
    QFont font = button->font();
    while (QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - kMargin &&
           font.pointSizeF() > kSmallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    button->setFont(font);
}

}  // namespace

AboutDialog::AboutDialog(QWidget* main, Language language, MessageBoxes& boxes,
                         OpenDocument openAddress)
    : QDialog(main),
      texts_(aboutTexts(language)),
      boxes_(boxes),
      openAddress_(std::move(openAddress)) {
    setObjectName(QStringLiteral("aboutDialog"));
    // A fixed dialog frame with a close box and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(7005, 4035));
    setWindowTitle(texts_.title);
    // The pictures are pixel art: enlarged by whole pixels on dense screens.
    setWindowIcon(art::crispIcon(pictures::informationIcon()));
    buildHeader();
    buildButtons();
    buildTerms();
    nameForAssistiveTools();
    centreOver(this, nullptr);
}

void AboutDialog::buildHeader() {
    icon_ = makeLabel(this, "icon", twipsRect(255, 240, 480, 480));
    icon_->setPixmap(pictures::programIcon().pixmap(px(480), px(480)));
    icon_->setAccessibleName(QStringLiteral("Kavrel"));

    nameLabel_ = makeLabel(this, "nameLabel", twipsRect(1080, 240, 750, 285));
    nameLabel_->setText(QStringLiteral("Kavrel"));
    nameLabel_->setFont(arialFont(12, true));
    nameLabel_->adjustSize();  // sized to its text

    versionLabel_ = makeLabel(this, "versionLabel", twipsRect(1050, 705, 855, 285));
    versionLabel_->setMinimumWidth(versionLabel_->width());
    versionLabel_->setText(texts_.version);
    // Today's sans faces run wider than the ones the controls were sized for.
    versionLabel_->adjustSize();
    taglineLabel_ = makeLabel(this, "taglineLabel", twipsRect(1080, 1080, 3255, 255));
    taglineLabel_->setText(QStringLiteral("Eine Fromselei"));
    taglineLabel_->setFont(sansFont(9.75));
    for (QLabel* label : {nameLabel_, versionLabel_, taglineLabel_})
        setTextColour(label, kDarkTeal);

    noticeLabel_ = makeLabel(this, "noticeLabel", twipsRect(1080, 1680, 3015, 855));
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setText(aboutNotice());
    // Black, whatever text colour the desktop's palette gives.
    setTextColour(noticeLabel_, Qt::black);
}

void AboutDialog::buildButtons() {
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsRect(4560, 240, 2175, 735));
    okButton_->setFont(sansFont(12, true));
    okButton_->setToolTip(texts_.okTip);
    okButton_->setAccessibleName(QStringLiteral("OK"));
    // Enter presses it while no other button has the focus; Escape is
    // QDialog's reject, which closes the dialog the same way.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // A tool button, because it can stack the picture over the caption as a
    // picture button does; a push button would put them side by side.
    homepageButton_ = new PictureButton(this, okButton_);
    homepageButton_->setObjectName(QStringLiteral("homepageButton"));
    homepageButton_->setText(texts_.homepageButton);
    homepageButton_->setGeometry(twipsRect(4560, 1200, 2175, 855));
    homepageButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    homepageButton_->setIcon(art::crispIcon(pictures::housePicture()));
    homepageButton_->setIconSize(QSize(32, 32));
    homepageButton_->setFocusPolicy(Qt::StrongFocus);
    homepageButton_->setToolTip(texts_.homepageTip);
    fitTextToWidth(homepageButton_);
    connect(homepageButton_, &QToolButton::clicked, this, &AboutDialog::askToVisitHomepage);
}

void AboutDialog::buildTerms() {
    // separator_: a horizontal rule from (240, 2640) to (6720, 2640).
    separator_ = new QFrame(this);
    separator_->setObjectName(QStringLiteral("separator"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Plain);
    separator_->setGeometry(px(240), px(2640), px(6720 - 240), 1);

    termsLabel_ = makeLabel(this, "termsLabel", twipsRect(360, 2880, 6420, 930));
    termsLabel_->setWordWrap(true);
    termsLabel_->setText(texts_.terms);
    setTextColour(termsLabel_, Qt::black);
}

void AboutDialog::nameForAssistiveTools() {
    // Every control tells assistive tools what it is, in the running language.
    for (QLabel* label : {nameLabel_, versionLabel_, taglineLabel_, noticeLabel_, termsLabel_}) {
        label->setAccessibleName(label->text());
    }
    separator_->setAccessibleName(texts_.separator);
    okButton_->setAccessibleDescription(okButton_->toolTip());
    homepageButton_->setAccessibleName(homepageButton_->text());
    homepageButton_->setAccessibleDescription(homepageButton_->toolTip());
}

void AboutDialog::askToVisitHomepage() {
    const BoxAnswer answer = boxes_.message(this, texts_.homepageQuestion,
                                            BoxStyle::WarningOkCancel, QStringLiteral("Internet"));
    if (answer != BoxAnswer::Ok) return;
    if (openAddress_) openAddress_(QString(kHomepageAddress));
}

void showAbout(QWidget* main, Language language, MessageBoxes& boxes, const ShowModal& showModal,
               const OpenDocument& open) {
    AboutDialog about(main, language, boxes, open);
    showModal(about);
}

}  // namespace kavrel::dialogs
