#pragma once
// The loaders take a file name, so a harness puts each input into a file of
// its own first: in /dev/shm when there is one, so no input touches a disk.

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace kavrel::fuzz {

// A folder for this process, made once and removed when the fuzzer ends.
inline QString scratchPath(const QString& name) {
    static const std::string dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        return QStringLiteral("%1/kavrel-fuzz-%2").arg(base).arg(qint64(::getpid())).toStdString();
    }();
    static const bool made = [] {
        QDir().mkpath(QString::fromStdString(dir));
        // Registered after `dir` is built, so it runs before `dir` is gone.
        std::atexit([] { std::filesystem::remove_all(dir); });
        return true;
    }();
    (void)made;
    return QString::fromStdString(dir) + QLatin1Char('/') + name;
}

inline void putFile(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) std::abort();
}

inline std::string_view viewOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A failed property: libFuzzer keeps the input that led here.
#define KAVREL_FUZZ_CHECK(condition)                                                     \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

}  // namespace kavrel::fuzz
