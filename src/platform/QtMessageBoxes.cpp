#include "platform/QtMessageBoxes.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

namespace kavrel {

namespace {

struct BoxLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    BoxAnswer closed;  // the answer when the box is closed without a button
};

BoxLook lookOf(BoxStyle style) {
    switch (style) {
        case BoxStyle::Information:
            return {QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok};
        case BoxStyle::Warning:
            return {QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok};
        case BoxStyle::Question:
            return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    BoxAnswer::No};
        case BoxStyle::WarningOkCancel:
            return {QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                    BoxAnswer::Cancel};
    }
    return {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok};
}

// A window manager cuts a title that does not fit beside the title bar's
// icon and buttons. Title bars often use a bold face; the room is for an icon
// and three buttons of up to 32 pixels each.
int widthForTitle(const QWidget& box, const QString& title) {
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int kTitleBarDecorations = 4 * 32;
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarDecorations;
}

}  // namespace

QString withQtLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

BoxAnswer QtMessageBoxes::message(QWidget* parent, const QString& text, BoxStyle style,
                                  const QString& title) {
    const BoxLook look = lookOf(style);
    QMessageBox box(look.icon, title, withQtLineBreaks(text), look.buttons, parent);
    box.setDefaultButton(look.defaultButton);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return BoxAnswer::Ok;
        case QMessageBox::Cancel:
            return BoxAnswer::Cancel;
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        default:
            return look.closed;
    }
}

QString QtMessageBoxes::input(QWidget* parent, const QString& prompt, const QString& title) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(withQtLineBreaks(prompt));
    dialog.setTextValue(QString());
    // The dialog's layout sets its width from its contents: widen the field.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        const int margins = 2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        field->setMinimumWidth(widthForTitle(dialog, title) - margins);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

}  // namespace kavrel
