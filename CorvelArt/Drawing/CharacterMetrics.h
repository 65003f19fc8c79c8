#pragma once

// Measures of a drawn character that its hosts lay out by.
namespace CharacterMetrics {

// How far below the box's centre the body's visual centre lies, as a share of the box: 10 of 140.
inline constexpr double bodyCentreDrop = 1.0 / 14;

}  // namespace CharacterMetrics
