#include "ui/dialogs/Ueberfrm.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/dialogs/AboutTexts.h"
#include "ui/dialogs/DialogPictures.h"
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

Ueberfrm::Ueberfrm(QWidget* main, Sprache sprache, Dialogs& dialogs, OpenDocument openAddress)
    : QDialog(main), sprache_(sprache), dialogs_(dialogs), openAddress_(std::move(openAddress)) {
    setObjectName(QStringLiteral("Ueberfrm"));
    // A fixed dialog frame with a close box and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(7005, 4035));
    setWindowTitle(QStringLiteral("über Kavrel"));
    setWindowIcon(informationIcon());
    buildHeader();
    buildButtons();
    buildTerms();
    Form_Load();
    centreOver(this, nullptr);
}

void Ueberfrm::buildHeader() {
    picIcon = makeLabel(this, "picIcon", twipsRect(255, 240, 480, 480));
    picIcon->setPixmap(programIcon().pixmap(px(480), px(480)));
    picIcon->setAccessibleName(QStringLiteral("Kavrel"));

    Label01 = makeLabel(this, "Label01", twipsRect(1080, 240, 750, 285));
    Label01->setText(QStringLiteral("Kavrel"));
    Label01->setFont(arialFont(12, true));
    Label01->adjustSize();  // sized to its text

    Label02 = makeLabel(this, "Label02", twipsRect(1050, 705, 855, 285));
    Label02->setMinimumWidth(Label02->width());
    Label03 = makeLabel(this, "Label03", twipsRect(1080, 1080, 3255, 255));
    Label03->setText(QStringLiteral("Eine Fromselei"));
    Label03->setFont(sansFont(9.75));
    for (QLabel* label : {Label01, Label02, Label03}) setTextColour(label, kDarkTeal);

    Label04 = makeLabel(this, "Label04", twipsRect(1080, 1680, 3015, 855));
    Label04->setWordWrap(true);
    Label04->setText(aboutNotice());
}

void Ueberfrm::buildButtons() {
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4560, 240, 2175, 735));
    cmdOK->setFont(sansFont(12, true));
    cmdOK->setToolTip(QStringLiteral("Fenster schließen"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    // Enter presses it while no other button has the focus; Escape is
    // QDialog's reject, which closes the dialog the same way.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A tool button, because it can stack the picture over the caption as a
    // picture button does; a push button would put them side by side.
    Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Homepage besuchen"));
    Command1->setGeometry(twipsRect(4560, 1200, 2175, 855));
    Command1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command1->setIcon(housePicture());
    Command1->setIconSize(QSize(32, 32));
    Command1->setFocusPolicy(Qt::StrongFocus);
    Command1->setToolTip(QString(kHomepageHost) + QStringLiteral(" besuchen"));
    connect(Command1, &QToolButton::clicked, this, &Ueberfrm::Command1_Click);
}

void Ueberfrm::buildTerms() {
    // Line1: a horizontal rule from (240, 2640) to (6720, 2640).
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setGeometry(px(240), px(2640), px(6720 - 240), 1);

    Label05 = makeLabel(this, "Label05", twipsRect(360, 2880, 6420, 930));
    Label05->setWordWrap(true);
    Label05->setText(aboutTerms(Sprache::Deutsch));
}

void Ueberfrm::Form_Load() {
    Label02->setText(QStringLiteral("Version 1.0"));
    if (sprache_ == Sprache::English) {
        setWindowTitle(QStringLiteral("about Kavrel"));
        Command1->setText(QStringLiteral("Visit Author's Homepage"));
        Label02->setText(QStringLiteral("V 1.0"));
        Label05->setText(aboutTerms(Sprache::English));
        cmdOK->setToolTip(QStringLiteral("Close"));
        Command1->setToolTip(kHomepageHost);
    }
    // Today's sans faces run wider than the ones the controls were sized for.
    Label02->adjustSize();
    fitTextToWidth(Command1);
    // Every control tells assistive tools what it is, in the running language.
    for (QLabel* label : {Label01, Label02, Label03, Label04, Label05}) {
        label->setAccessibleName(label->text());
    }
    Line1->setAccessibleName(sprache_ == Sprache::English ? QStringLiteral("Separator")
                                                          : QStringLiteral("Trennlinie"));
    cmdOK->setAccessibleDescription(cmdOK->toolTip());
    Command1->setAccessibleName(Command1->text());
    Command1->setAccessibleDescription(Command1->toolTip());
}

void Ueberfrm::Command1_Click() {
    const MsgResult answer = dialogs_.message(
        this, homepageQuestion(sprache_), MsgStyle::WarningOkCancel, QStringLiteral("Internet"));
    if (answer != MsgResult::Ok) return;
    if (openAddress_) openAddress_(QString(kHomepageAddress));
}

}  // namespace kavrel::dialogs
