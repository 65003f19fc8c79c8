#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QMarginsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "Sheets/SheetContext.h"
#include "Sheets/SheetFill.h"

// One piece of a still picture laid out by its ideal size: a drawing, a text, a stack or grid of
// pieces, or a piece with padding, a frame, an offset, a background or a clip. Values share their
// immutable contents, so they are cheap to copy into the containers built from them.
class SheetItem {
 public:
  using Painter = std::function<void(QPainter&, const QRectF& rect, const SheetContext&)>;

  class Node;
  struct Placed;

  explicit SheetItem(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  // Anything that paints itself into a rectangle of a given size.
  static SheetItem painted(QSizeF size, Painter painter);
  // Nothing, of a given size: a filler that keeps a place.
  static SheetItem empty(QSizeF size = {});

  QSizeF size() const;
  // The axes along which the piece takes all the room offered, instead of its ideal size.
  Qt::Orientations stretches() const;
  // The piece's rectangle when a parent offers it `slot`, aligned there where it does not
  // stretch.
  QRectF placedIn(const QRectF& slot, Qt::Alignment alignment) const;

  // Paints the piece at its ideal size.
  void paint(QPainter& painter, QPointF topLeft, const SheetContext& context = {}) const;
  void paintIn(QPainter& painter, const QRectF& rect, const SheetContext& context) const;

  // Where the first piece of that name stands, the whole at its ideal size from the origin.
  std::optional<QRectF> rectOf(const std::string& name) const;
  // Every piece of that name, in painting order.
  std::vector<QRectF> rectsOf(const std::string& name) const;

  SheetItem padded(double all) const { return padded(QMarginsF(all, all, all, all)); }
  // Left, top, right, bottom.
  SheetItem padded(QMarginsF margins) const;
  // Fixed on the axes given, the piece aligned inside.
  SheetItem framed(std::optional<double> width, std::optional<double> height,
                   Qt::Alignment alignment = Qt::AlignCenter) const;
  // Takes all the room offered along the axes, the piece aligned inside.
  SheetItem expanded(Qt::Orientations axes, Qt::Alignment alignment = Qt::AlignCenter) const;
  // Drawn moved, without moving its place.
  SheetItem offset(QPointF by) const;
  SheetItem background(const SheetFill& fill, double cornerRadius = 0) const;
  // Another piece behind or in front of this one, in its rectangle.
  SheetItem background(const SheetItem& behind, Qt::Alignment alignment = Qt::AlignCenter) const;
  SheetItem overlay(const SheetItem& front, Qt::Alignment alignment = Qt::AlignCenter) const;
  SheetItem clipped(double cornerRadius) const;
  SheetItem opacity(double opacity) const;
  SheetItem foreground(const QColor& colour) const;
  SheetItem environment(std::function<void(ArtEnvironment&)> change) const;
  SheetItem named(std::string name) const;

  const Node& node() const { return *node_; }

 private:
  void collect(const std::string& name, const QRectF& rect, std::vector<QRectF>& found,
               bool firstOnly) const;

  std::shared_ptr<const Node> node_;
};

struct SheetItem::Placed {
  SheetItem item;
  QRectF rect;
};

// What every kind of piece answers.
class SheetItem::Node {
 public:
  virtual ~Node() = default;
  virtual QSizeF size() const = 0;
  virtual Qt::Orientations stretches() const { return {}; }
  // A stack's spacer stretches along that stack alone.
  virtual bool isSpacer() const { return false; }
  // The pieces inside and their rectangles when this one fills `rect`.
  virtual std::vector<Placed> children(const QRectF& rect) const {
    static_cast<void>(rect);
    return {};
  }
  // By default, the children in order.
  virtual void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const;
  virtual const std::string* name() const { return nullptr; }
};
