#pragma once

#include <array>
#include <cstdint>

#include <QPainter>
#include <QPointF>

// The eight sparkles that fly out of a character that finished, at a progress of 0 to 1 of the
// burst. Still under reduce motion: they stand at one distance and only fade in and out.
namespace DoneSparkles {

inline constexpr std::array<std::uint32_t, 8> colours = {0xFFD23F, 0xFF8FAB, 0x7FD8A8, 0xFFD23F,
                                                         0x9FC8FF, 0xFF8FAB, 0x7FD8A8, 0xFFD23F};

struct Sparkle {
  // From the burst's centre.
  QPointF offset;
  double side = 0;
  // Degrees, clockwise.
  double turn = 0;
  double opacity = 0;
  std::uint32_t colour = 0;
};

std::array<Sparkle, 8> layout(double progress, double radius, bool still);

// Around `centre`, each outlined in ink.
void paint(QPainter& painter, QPointF centre, double progress, double radius, bool still);

}  // namespace DoneSparkles
