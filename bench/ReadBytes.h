#pragma once
// The yardstick of the load benchmarks: a file's bytes read in one fread
// into a buffer of its size, and nothing more.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>

namespace kavrel::bench {

// The last byte read (so that the read cannot be left out), nothing when the
// file cannot be read whole; 0 for an empty file.
inline std::optional<char> readBytesOnce(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return std::nullopt;
    std::fseek(file, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(std::ftell(file));
    std::fseek(file, 0, SEEK_SET);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    const bool whole = std::fread(bytes.get(), 1, size, file) == size;
    std::fclose(file);
    if (!whole) return std::nullopt;
    return size == 0 ? '\0' : bytes[size - 1];
}

}  // namespace kavrel::bench
