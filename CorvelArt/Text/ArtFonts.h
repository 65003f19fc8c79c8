#pragma once

#include <string_view>

#include <QFont>

// The one place that names font families, so that every machine renders the same faces. Sizes
// are logical pixels; nothing is hinted, so widths do not follow the desktop's hinting setting.
namespace ArtFonts {

enum class Design {
  // NanumSquareRound, Latin and Hangul.
  rounded,
  // Noto Sans CJK KR.
  standard,
  // Noto Sans Mono CJK KR, for folders and commands.
  monospaced,
};

enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The installed faces; no other weight is ever synthesised.
enum class Face { light, regular, bold, extraBold };

inline constexpr std::string_view roundedFamily = "NanumSquareRound";
inline constexpr std::string_view standardFamily = "Noto Sans CJK KR";
inline constexpr std::string_view monospacedFamily = "Noto Sans Mono CJK KR";
// Every design falls back to it for the emoji its own face lacks, so that they draw as glyphs
// rather than as whatever face the desktop would pick.
inline constexpr std::string_view emojiFamily = "Noto Color Emoji";

// The installed face a weight is drawn with in a design.
Face face(Design design, Weight weight);

QFont font(Design design, Weight weight, double size);

}  // namespace ArtFonts
