#include "platform/Cp1252.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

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

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Offset of the first byte of 0x80 or above, eight bytes at a time: the
// shipped vocabularies are looked at on every start, and the English one is
// ASCII to its end.
std::size_t firstNonAscii(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + i, sizeof eight);
        if (eight & 0x8080808080808080u) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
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

std::optional<std::string> utf8AsCp1252(std::string_view bytes) {
    const bool marked = bytes.starts_with(kUtf8Mark);
    const std::string_view text = marked ? bytes.substr(kUtf8Mark.size()) : bytes;
    const std::size_t ascii = firstNonAscii(text);
    if (ascii == text.size()) return marked ? std::optional(std::string(text)) : std::nullopt;
    // The code page's own letters are no valid UTF-8, so a file in it fails
    // this at its first such letter, without a look at the rest.
    const QByteArrayView rest(text.data() + ascii, qsizetype(text.size() - ascii));
    if (!rest.isValidUtf8()) return std::nullopt;
    return encodeCp1252(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

}  // namespace kavrel
