#pragma once

#include <array>
#include <string_view>

#include <QPainter>
#include <QPointF>

// The three sleep letters that drift up and away from a character waking up, at a progress of
// 0 to 1. Still under reduce motion: they stay near their start and only fade.
namespace FloatingZs {

struct Letter {
  std::string_view text;
  double fontSize = 0;
  double opacity = 0;
  // Of the letter's centre from the character's.
  QPointF offset;
};

std::array<Letter, 3> layout(double progress, double size, bool still);

void paint(QPainter& painter, QPointF centre, double progress, double size, bool still);

}  // namespace FloatingZs
