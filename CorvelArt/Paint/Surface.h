#pragma once

#include <cstdint>

// What a drawing lands on: a surface that blends its translucent pixels with what lies beneath
// it, or one that shows each pixel it keeps opaque, such as a window without a compositor, which
// is cut to its drawn pixels. There a soft shadow would only darken the edges it falls beside, so
// the drawings cast none.
enum class Surface : std::uint8_t { blended, opaque };
