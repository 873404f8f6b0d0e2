#pragma once
// Top 10 files as bytes, written the way the game writes them: the count as a
// number with a blank on each side, then name,words,score lines, all ended by
// CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

namespace kavrel::dialogs::testing {

struct TopTenLine {
    const char* name;
    int wordsFound;
    int score;
};

inline QByteArray topTenEntry(const TopTenLine& line) {
    return QByteArray(line.name) + ',' + QByteArray::number(line.wordsFound) + ',' +
           QByteArray::number(line.score) + "\r\n";
}

inline QByteArray topTenFile(const QList<TopTenLine>& lines) {
    QByteArray bytes = ' ' + QByteArray::number(lines.size()) + " \r\n";
    for (const TopTenLine& line : lines) bytes += topTenEntry(line);
    return bytes;
}

// Ten entries with the scores 1000, 900, ..., 100, named P1 .. P10.
inline QList<TopTenLine> tenEntries() {
    static const char* names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    QList<TopTenLine> lines;
    for (int i = 0; i < 10; ++i) lines.append({names[i], 20 - i, 1000 - 100 * i});
    return lines;
}

}  // namespace kavrel::dialogs::testing
