#pragma once

#include <cstddef>
#include <string>

// A JSON value nested exactly `depth` levels deep: arrays inside arrays, the innermost empty.
inline std::string nestedArrays(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// Depths of documents that must be refused: the first level past the limit, and deeper ones up
// to past where a recursive copy or dump of the value overflowed the stack (the fuzzers' 32,000).
inline constexpr std::size_t tooDeepDepths[] = {65, 100, 32'000, 100'000};
