#pragma once
// Hands the memory of a stretch the program will not read again back to the
// system before the allocation it lies in is freed, so that a large buffer
// read once from front to back need not stay resident until its end.

namespace kavrel {

// The whole pages inside [begin, end) read as zeros afterwards, and take no
// room in RAM until written again. Does nothing where the system offers no
// way to do this.
void giveBackPages(const void* begin, const void* end);

}  // namespace kavrel
