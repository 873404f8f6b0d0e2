#pragma once
// What a lock file of the game holds: who took it, and the temporary files of
// the writes made under it.
//
//   4711                  process number
//   kavrel                program
//   hostname              host name
//   0a1b...               host id (/etc/machine-id)
//   3c4d...               boot id
//   temporary 2049 1234 Kavrel.top
//
// The first five lines are those QLockFile writes, so an instance of an
// earlier release, which locks with QLockFile, can tell whose lock it is and
// take it over when that instance is gone. Each "temporary" line (device,
// inode, file) names the new content of a write of that file: under a name
// of its own ("Kavrel.top." and six letters) until it takes the file's place.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace kavrel {

struct RecordedTemporary {
    quint64 device = 0;
    quint64 inode = 0;
    QString file;  // the bare name of the file the write replaces
};

struct LockRecord {
    qint64 pid = 0;
    QByteArray program;
    QByteArray host;
    QByteArray hostId;
    QByteArray bootId;
    std::vector<RecordedTemporary> temporaries;
};

// This process, as its lock records it.
LockRecord recordOfThisProcess();

// The lines of `record`, its temporaries left out.
QByteArray lockText(const LockRecord& record);
// The line that adds `temporary` to a lock's text.
QByteArray temporaryLine(const RecordedTemporary& temporary);

// The record `bytes` hold; nothing when the first line is no process number.
// Lines that read as nothing known (or a temporary file in another folder)
// are passed over.
std::optional<LockRecord> parseLockRecord(QByteArrayView bytes);

// True when the instance that took the lock of `record` ran on this machine
// since its last start and has ended (or its process number now belongs to
// another program).
bool ownerIsGone(const LockRecord& record);

}  // namespace kavrel
