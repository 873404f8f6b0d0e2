#pragma once
// The rewrites the kill test interrupts: the same steps in the child that is
// killed and in the test that computes what the file may hold afterwards.
// Step i of a loop either adds the i-th word to the vocabulary file or enters
// the i-th result into the Top 10 file, each read from the file as it is.

#include <QString>
#include <cstdint>
#include <string>

#include "topten/TopTen.h"

namespace kavrel::robust {

enum class Rewritten { Vocabulary, TopTen };

// "vocabulary" or "topten", as the child takes it on its command line.
const char* kindName(Rewritten kind);
Rewritten kindOf(const std::string& name);

// The file the game would load, and what it holds before the first step: a
// small vocabulary, or a Top 10 table of three entries.
QString fileNameOf(Rewritten kind);
std::string seedText(Rewritten kind);

// The word step i adds: three to ten capitals, now and then an Ä, so the
// words go to every part of the file.
std::string wordFor(std::uint64_t i);
// The result step i enters: names the file must quote or carry in
// Windows-1252 among plain ones.
TopTenEntry entryFor(std::uint64_t i);

// Step i on the file at `path`, through the game's own readers and writers.
// False when the rewrite failed.
bool rewriteStep(Rewritten kind, const QString& path, std::uint64_t i);

}  // namespace kavrel::robust
