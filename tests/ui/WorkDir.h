#pragma once
// A fresh, empty working directory for one test: the windows and flows read
// and write their files by bare names, so each test runs inside its own
// folder. The folder is left, and removed, when the WorkDir goes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kavrel::testing {

class WorkDir {
  public:
    WorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkDir() { QDir::setCurrent(previous_); }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    bool valid() const { return dir_.isValid(); }

    static bool write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The file's bytes; a null array when it cannot be read.
    static QByteArray read(const QString& name) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) return QByteArray();
        return file.readAll();
    }

    static bool exists(const QString& name) { return QFile::exists(name); }

    // Every file name in the folder, sorted.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

  private:
    QString previous_;
    QTemporaryDir dir_;
};

}  // namespace kavrel::testing
