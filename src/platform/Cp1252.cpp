#include "platform/Cp1252.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace kavrel {

namespace {

constexpr const char* kCodec = "windows-1252";

// Windows-1252 is Latin-1 in every place but 0x80..0x9F. Qt converts Latin-1
// itself, while its windows-1252 codec is ICU's, whose first use maps ICU's
// code and conversion tables (about 1 MiB of memory) and opens a converter
// per call. The game's own text (counters, letters, words) is all in the
// shared range, so it takes Qt's Latin-1 conversion; anything else goes
// through the codec.
constexpr bool sharedWithLatin1(unsigned code) {
    return code < 0x80 || (code >= 0xA0 && code <= 0xFF);
}

}  // namespace

bool cp1252Available() {
    return QStringDecoder(kCodec).isValid() && QStringEncoder(kCodec).isValid();
}

QString decodeCp1252(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char b) { return sharedWithLatin1(static_cast<unsigned char>(b)); }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder decode(kCodec);
    return decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::optional<std::string> encodeCp1252(const QString& text) {
    if (std::all_of(text.begin(), text.end(),
                    [](QChar c) { return sharedWithLatin1(c.unicode()); })) {
        const QByteArray bytes = text.toLatin1();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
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

bool fitsCp1252Line(const QString& text) {
    const bool control = std::any_of(text.begin(), text.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    return !control && fitsCp1252(text);
}

}  // namespace kavrel
