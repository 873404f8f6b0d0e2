/*
 * Builds the spoken names of board cells, rack buttons and labelled counters by joining position,
 * sign and state words; any language other than English gets the German words.
 */
#include "ui/AccessibleNames.h"

#include "game/Board.h"
#include "game/Signs.h"

namespace kavrel::ui {

namespace {
QString signName(const QString& sign) {
    return sign == QLatin1String("*") ? QStringLiteral("Joker") : sign;
}
}  // namespace

QString cellName(Language language, int r, int c, TileKind kind, int picture) {
    const bool english = language == Language::English;
    // The position reads as the row letter from Board::rowName followed by the column number, as
    // in A1.
    const QString where = QString(QChar(Board::rowName(r))) + QString::number(c);
    if (kind == TileKind::Empty) {
        return where + (english ? QStringLiteral(" empty") : QStringLiteral(" leer"));
    }
    const QString letter = QString(QChar(uchar(signOfPicture(picture))));
    if (kind == TileKind::Marked) {
        return where + u' ' + letter +
               (english ? QStringLiteral(" marked") : QStringLiteral(" markiert"));
    }
    return where + u' ' + letter;
}

QString letterButtonName(Language language, int k, const QString& sign) {
    const QString what =
        language == Language::English ? QStringLiteral("Letter ") : QStringLiteral("Buchstabe ");
    return what + QString::number(k) + QStringLiteral(": ") + signName(sign);
}

QString labelledValue(const QString& label, const QString& value) {
    QString name = label;
    // The trailing colon is dropped because ": " is put back before the value, so "Worte:" with
    // "3" gives "Worte: 3", and with an empty value just "Worte".
    if (name.endsWith(u':')) name.chop(1);
    if (value.isEmpty()) return name;
    return name + QStringLiteral(": ") + value;
}

}  // namespace kavrel::ui
