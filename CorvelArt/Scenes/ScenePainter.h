#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

// What every scene paints with: the canvas's size in points, the outline colour, and the drawing
// operations the scenes share. Positions are fractions of the canvas and sizes multiples of the
// scene unit, so that shapes keep their proportions when the canvas stretches one way.
struct ScenePainter {
  // The canvas the scenes are designed for, where the unit is 1.
  static constexpr double designWidth = 600;
  static constexpr double designHeight = 360;
  // The usual outline's width, in units.
  static constexpr double outlineWidth = 2.4;

  // One round part of a cloud, in cloud units from the cloud's reference point.
  struct Puff {
    double dx = 0;
    double dy = 0;
    double r = 0;
  };
  static constexpr std::array<Puff, 4> standardPuffs{
      {{-30, 0, 14}, {-12, -10, 18}, {10, -14, 20}, {30, -2, 14}}};

  struct Circle {
    QPointF center;
    double radius = 0;

    QPainterPath path() const;
    bool operator==(const Circle&) const = default;
  };

  // The puff circles of a cloud and the rounded base that flattens its bottom.
  struct Cloud {
    std::vector<Circle> puffs;
    QRectF base;
    double baseRadius = 0;

    // The puffs in order, then the base.
    std::vector<QPainterPath> paths() const;
  };

  double width = 0;
  double height = 0;
  QColor ink;

  double unit() const;
  // A point given in fractions of the canvas.
  QPointF at(double fx, double fy) const { return {fx * width, fy * height}; }

  // The ink with round caps and joins, `lineWidth` in points.
  QPen inkPen(double lineWidth) const;
  // Flat caps and miter joins.
  static QPen plainPen(const QColor& colour, double lineWidth);

  void fillAll(QPainter& painter, std::uint32_t hex) const;
  // Filled, then outlined with the ink at the usual width.
  void fillAndOutline(QPainter& painter, const QPainterPath& path, std::uint32_t hex) const;

  // The ground under a line through `fractions`, running 10 points past the canvas on the left,
  // right and bottom so that only its top edge shows. No points give no ground.
  QPainterPath hill(std::span<const QPointF> fractions) const;

  // A white margin of half `border` round the union of the paths.
  void stickerBorder(QPainter& painter, std::span<const QPainterPath> paths, double border) const;

  // None for no puffs.
  std::optional<Cloud> cloudShape(QPointF reference, double scale,
                                  std::span<const Puff> puffs) const;
  // Every outline before every fill, so that only the outline of the union shows.
  void cloud(QPainter& painter, QPointF reference, double scale, std::uint32_t fill,
             std::span<const Puff> puffs = standardPuffs) const;

  // Five petals round the centre, the first straight up.
  static std::array<Circle, 5> petals(QPointF center, double radius);
  void flower(QPainter& painter, QPointF center, double radius, std::uint32_t petalHex,
              std::uint32_t centerHex) const;
};
