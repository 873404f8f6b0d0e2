#pragma once
// The rewrites the kill test interrupts: the same steps in the child that is
// killed and in the test that computes what the file may hold afterwards.
// Step i of a loop either adds the i-th word to the vocabulary file, enters
// the i-th result into the Top 10 file, or ships release 1.(i+1) and takes
// its changes into the vocabulary, each read from the file as it is.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "topten/TopTen.h"

namespace kavrel::robust {

enum class Rewritten { Vocabulary, TopTen, Release };

// "vocabulary", "topten" or "release", as the child takes it on its command
// line.
const char* kindName(Rewritten kind);
Rewritten kindOf(const std::string& name);

// The file the game would load, and what it holds before the first step: a
// small vocabulary, or a Top 10 table of three entries.
QString fileNameOf(Rewritten kind);
// Every file the steps write: the file the game loads first, then for a
// release the change file and the marker.
QStringList filesOf(Rewritten kind);
std::string seedText(Rewritten kind);

// The word step i adds: three to ten capitals, now and then an Ä, so the
// words go to every part of the file.
std::string wordFor(std::uint64_t i);
// The result step i enters: names the file must quote or carry in
// Windows-1252 among plain ones.
TopTenEntry entryFor(std::uint64_t i);
// The change file of release 1.(i+1): the sections of releases 1.1 to
// 1.(i+1). Section j adds a word no other section names, and every third
// one removes the word of the one before, so each changes the vocabulary.
std::string releaseChangesFor(std::uint64_t i);

// Step i on the file at `path`, through the game's own readers and writers.
// False when the rewrite failed.
bool rewriteStep(Rewritten kind, const QString& path, std::uint64_t i);

}  // namespace kavrel::robust
