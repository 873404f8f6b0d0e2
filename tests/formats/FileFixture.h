#pragma once
// A fresh directory per test, with helpers to put and read files in it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string_view>

// Test names and failure messages show a QString parameter as its text, not
// as a dump of its bytes (which changes with every build).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace kavrel {

class FileFixture : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    void put(const QString& name, std::string_view bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    void makeDirectory(const QString& name) const { ASSERT_TRUE(QDir(dir_.path()).mkdir(name)); }

    std::string bytesOf(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return "<no file>";
        return file.readAll().toStdString();
    }

    // Everything in the directory, hidden files included: a temporary file
    // left behind shows up here.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace kavrel
