#include "platform/Cp1252.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kavrel {

namespace {
constexpr const char* kCodec = "windows-1252";
}

bool cp1252Available() {
    return QStringDecoder(kCodec).isValid() && QStringEncoder(kCodec).isValid();
}

QString decodeCp1252(std::string_view bytes) {
    QStringDecoder decode(kCodec);
    return decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::optional<std::string> encodeCp1252(const QString& text) {
    QStringEncoder encode(kCodec);
    const QByteArray bytes = encode(text);
    // An unavailable codec reports an error too, so nothing is ever written
    // in some other encoding by mistake.
    if (encode.hasError() || !encode.isValid()) return std::nullopt;
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool fitsCp1252(const QString& text) {
    return encodeCp1252(text).has_value();
}

}  // namespace kavrel
