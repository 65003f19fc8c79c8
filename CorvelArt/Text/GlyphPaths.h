#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QPainterPath>

// Text as outlines, in the rounded design's heaviest face, kept for the life of the process.
// Safe from any thread: the cache is locked, and an outline is built outside the lock, so two
// callers may each build one and the last stored wins.
namespace GlyphPaths {

// Centred on the origin: across by its advance, down by its ascent-plus-descent box.
QPainterPath centered(std::string_view text, double size);

// The cache key: the text, "|", and the size in its shortest exact decimal with ".0" on whole
// numbers ("z|25.0", "?|11.5").
std::string key(std::string_view text, double size);

// How many outlines have been laid out so far, and the keys kept.
std::size_t layouts();
std::vector<std::string> keys();

}  // namespace GlyphPaths
