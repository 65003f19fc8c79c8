#pragma once

#include <cstdint>

#include <QPainterPath>

// Paths told apart by their elements exactly, as keys of kept shapes: QPainterPath's own
// comparison allows a relative error, which would hand one path's shape to a path nearly like it.
namespace PathIdentity {

bool same(const QPainterPath& a, const QPainterPath& b);

// Folds `value`'s bits into an FNV-1a hash.
void mix(std::uint64_t& hash, double value);

// Folds every element of `path` into `hash`.
void mix(std::uint64_t& hash, const QPainterPath& path);

// The FNV-1a basis to start a hash from.
constexpr std::uint64_t basis = 14695981039346656037ull;

}  // namespace PathIdentity
