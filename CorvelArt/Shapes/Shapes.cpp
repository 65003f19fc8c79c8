/*
 * Builds outlines from path texts or from plain geometry. PathReader walks the tokens with a
 * current command that stays in force until a letter replaces it, while the fixed shapes are
 * computed from a centre or a rectangle. Writing a number goes the other way, giving text that the
 * tokenizer takes back as one token.
 */
#include "Shapes/Shapes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "Shapes/PathTokens.h"
#include "Text/Unicode.h"

namespace Shapes {
namespace {

QPainterPath windingPath() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  return path;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Walks the tokens with the reading rules of the path language; a number past the last token
// reads as 0, and each step moves the index on, so no text can stall it or read past its end.
class PathReader {
 public:
  explicit PathReader(std::string_view text) : tokens_(PathTokens::split(text)) {}

  QPainterPath read() {
    QPainterPath path = windingPath();
    while (index_ < tokens_.size()) {
      if (Text::isLetter(tokens_[index_])) {
        command_ = tokens_[index_];
        ++index_;
        if (command_ == "Z" || command_ == "z") {
          path.closeSubpath();
          // No command is current after a close, so numbers that follow are skipped until a letter
          // comes.
          command_ = {};
          continue;
        }
        // A trailing letter without numbers draws nothing, rather than a segment to (0, 0).
        if (index_ >= tokens_.size()) break;
      }
      apply(path);
    }
    return path;
  }

 private:
  void apply(QPainterPath& path) {
    if (command_ == "M") {
      path.moveTo(point());
      // Further pairs after a move are lines: "M 0 0 10 0" moves, then draws to (10, 0).
      command_ = "L";
    } else if (command_ == "L") {
      path.lineTo(point());
    } else if (command_ == "Q") {
      // Read into a variable first, because C++ leaves the order of argument evaluation open and
      // each point() consumes tokens.
      const QPointF control = point();
      path.quadTo(control, point());
    } else if (command_ == "C") {
      const QPointF first = point();
      const QPointF second = point();
      path.cubicTo(first, second, point());
    } else {
      ++index_;
    }
  }

  QPointF point() {
    const double x = number();
    return {x, number()};
  }

  double number() {
    const double value = index_ < tokens_.size() ? PathTokens::number(tokens_[index_]) : 0;
    ++index_;
    return value;
  }

  std::vector<std::string_view> tokens_;
  std::size_t index_ = 0;
  std::string_view command_ = "M";
};

}  // namespace

QPainterPath svg(std::string_view text) { return PathReader(text).read(); }

QPainterPath teardrop(QPointF center, double radius, double tip) {
  // The angle at the centre between the tip and the points where its straight sides touch the
  // circle. For a tip of 2 it is 60 degrees, so the loop runs clockwise from -30 through 90, the
  // bottom, to 210 in steps of 6. A tip between 0 and 1 would make acos return NaN.
  const double tangent = std::acos(1 / tip) * 180 / std::numbers::pi;
  QPainterPath path = windingPath();
  path.moveTo(center.x(), center.y() - tip * radius);
  constexpr int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const double angle = radians((tangent - 90) + i * (360 - 2 * tangent) / steps);
    path.lineTo(center.x() + radius * std::cos(angle), center.y() + radius * std::sin(angle));
  }
  path.closeSubpath();
  return path;
}

QPainterPath spark(QPointF center, double radius) {
  const double q = 0.37 * radius;
  // The inner corners lie on the diagonals at distance q: a radius of 10 gives 3.7, so offsets of
  // about 2.6.
  const double inner = 0.7071 * q;
  const std::array<QPointF, 8> offsets = {{{0, -radius},
                                           {inner, -inner},
                                           {radius, 0},
                                           {inner, inner},
                                           {0, radius},
                                           {-inner, inner},
                                           {-radius, 0},
                                           {-inner, -inner}}};
  QPainterPath path = windingPath();
  path.moveTo(center + offsets.front());
  for (std::size_t i = 1; i < offsets.size(); ++i) path.lineTo(center + offsets[i]);
  path.closeSubpath();
  return path;
}

QPainterPath twinkle(const QRectF& rect) {
  const QPointF c = rect.center();
  const double r = rect.width() / 2;
  // Control points near the centre pull the sides inwards: at width 100 they sit 13 off in x and
  // y, where a straight side's middle would be 25 off.
  const double k = 0.13 * rect.width();
  QPainterPath path = windingPath();
  path.moveTo(c.x(), c.y() - r);
  path.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
  path.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
  path.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
  path.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
  path.closeSubpath();
  return path;
}

std::string number(double value) {
  // A coordinate that is not a number has no place in a path; as text it would become letters.
  if (!std::isfinite(value)) return "0.0";
  // The largest double written out in full has 309 digits before the point.
  std::array<char, 400> buffer{};
  // Without a precision this writes the shortest digits that read back as the same double; 99
  // comes out as "99", hence the ".0" added below.
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
          .ptr;
  std::string text(buffer.data(), end);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace Shapes
