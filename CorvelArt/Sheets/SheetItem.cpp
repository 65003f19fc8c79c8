/*
 * Builds trees of immutable nodes and walks them to measure, paint and find pieces by name. Sizes
 * come up from the inner pieces; in painting, a node turns its rectangle into rectangles for its
 * children and hands them on with the context. The name search goes through the same children() as
 * painting, so it reports where pieces are really placed. A modifier wraps the piece in a new node
 * and leaves the old one as it was, so the order of calls matters: a background set before padding
 * doesn't reach under it.
 */
#include "Sheets/SheetItem.h"

#include <algorithm>

#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"

namespace {

class PaintedNode final : public SheetItem::Node {
 public:
  PaintedNode(QSizeF size, SheetItem::Painter painter)
      : size_(size), painter_(std::move(painter)) {}
  QSizeF size() const override { return size_; }
  void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const override {
    // SheetItem::empty passes a null painter, and calling an empty std::function would throw.
    if (!painter_) return;
    // Saved and restored so that a pen, transform or clip set by one drawing doesn't leak into the
    // next.
    painter.save();
    painter_(painter, rect, context);
    painter.restore();
  }

 private:
  QSizeF size_;
  SheetItem::Painter painter_;
};

// A piece around one other, which it passes through unless it says otherwise.
class WrapperNode : public SheetItem::Node {
 public:
  explicit WrapperNode(SheetItem inner) : inner_(std::move(inner)) {}
  QSizeF size() const override { return inner_.size(); }
  // Stretching passes through as well, so a piece that fills its room still does so once it is
  // padded, named or coloured.
  Qt::Orientations stretches() const override { return inner_.stretches(); }
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    return {{inner_, rect}};
  }

 protected:
  const SheetItem& inner() const { return inner_; }

 private:
  SheetItem inner_;
};

class PaddingNode final : public WrapperNode {
 public:
  PaddingNode(SheetItem inner, QMarginsF margins)
      : WrapperNode(std::move(inner)), margins_(margins) {}
  QSizeF size() const override { return inner().size().grownBy(margins_); }
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    // Takes off just what size() added: an inner piece 100 wide with 10 on both sides asks for 120
    // and gets its 100 back. Extra room offered to the padding goes to the inner piece.
    return {{inner(), rect.marginsRemoved(margins_)}};
  }

 private:
  QMarginsF margins_;
};

class FrameNode final : public WrapperNode {
 public:
  FrameNode(SheetItem inner, std::optional<double> width, std::optional<double> height,
            Qt::Orientations expanded, Qt::Alignment alignment)
      : WrapperNode(std::move(inner)),
        width_(width),
        height_(height),
        expanded_(expanded),
        alignment_(alignment) {}
  QSizeF size() const override {
    const QSizeF inside = inner().size();
    return {width_.value_or(inside.width()), height_.value_or(inside.height())};
  }
  // A fixed axis hides the inner piece's wish to stretch, so a parent doesn't widen a frame of set
  // width. An axis left open passes that wish on, and `expanded_` adds its own.
  Qt::Orientations stretches() const override {
    Qt::Orientations along = expanded_;
    const Qt::Orientations inside = inner().stretches();
    if (!width_ && inside.testFlag(Qt::Horizontal)) along |= Qt::Horizontal;
    if (!height_ && inside.testFlag(Qt::Vertical)) along |= Qt::Vertical;
    return along;
  }
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    // The inner piece keeps its ideal size here unless it stretches. In a frame 200 wide, a
    // centred piece of 110 starts 45 in; one of 220 sticks out by 10 on both sides.
    return {{inner(), inner().placedIn(rect, alignment_)}};
  }

 private:
  std::optional<double> width_;
  std::optional<double> height_;
  Qt::Orientations expanded_;
  Qt::Alignment alignment_;
};

class OffsetNode final : public WrapperNode {
 public:
  OffsetNode(SheetItem inner, QPointF by) : WrapperNode(std::move(inner)), by_(by) {}
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    // Only the children move. The size stays the inner piece's, so neighbours are laid out as if
    // there were no offset.
    return {{inner(), rect.translated(by_)}};
  }

 private:
  QPointF by_;
};

class FillNode final : public WrapperNode {
 public:
  FillNode(SheetItem inner, SheetFill fill, double radius)
      : WrapperNode(std::move(inner)), fill_(std::move(fill)), radius_(radius) {}
  void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const override {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_.brush(rect));
    painter.setRenderHint(QPainter::Antialiasing);
    if (radius_ > 0)
      painter.drawPath(continuousRoundedRect(rect, radius_));
    else
      painter.drawRect(rect);
    // Restored before the content is painted, so the content doesn't inherit the fill's brush or
    // its missing pen.
    painter.restore();
    WrapperNode::paint(painter, rect, context);
  }

 private:
  SheetFill fill_;
  double radius_;
};

// The piece with another in its rectangle, behind or in front.
class PairNode final : public WrapperNode {
 public:
  PairNode(SheetItem inner, SheetItem other, Qt::Alignment alignment, bool behind)
      : WrapperNode(std::move(inner)),
        other_(std::move(other)),
        alignment_(alignment),
        behind_(behind) {}
  // The returned order is the painting order, and the name search follows it too. `other_` has no
  // say in the size, so a larger one hangs over the edges without pushing neighbours away.
  std::vector<SheetItem::Placed> children(const QRectF& rect) const override {
    SheetItem::Placed main{inner(), rect};
    SheetItem::Placed other{other_, other_.placedIn(rect, alignment_)};
    if (behind_) return {other, main};
    return {main, other};
  }

 private:
  SheetItem other_;
  Qt::Alignment alignment_;
  bool behind_;
};

class ClipNode final : public WrapperNode {
 public:
  ClipNode(SheetItem inner, double radius) : WrapperNode(std::move(inner)), radius_(radius) {}
  void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const override {
    painter.save();
    // Intersecting keeps any clip set by an outer piece in force; replacing it would let the
    // content draw outside that one.
    painter.setClipPath(continuousRoundedRect(rect, radius_), Qt::IntersectClip);
    WrapperNode::paint(painter, rect, context);
    painter.restore();
  }

 private:
  double radius_;
};

class OpacityNode final : public WrapperNode {
 public:
  OpacityNode(SheetItem inner, double opacity) : WrapperNode(std::move(inner)), opacity_(opacity) {}
  void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const override {
    painter.save();
    // Multiplied rather than set, so nested opacities combine: 0.5 inside 0.5 paints at 0.25.
    painter.setOpacity(painter.opacity() * opacity_);
    WrapperNode::paint(painter, rect, context);
    painter.restore();
  }

 private:
  double opacity_;
};

class ContextNode final : public WrapperNode {
 public:
  ContextNode(SheetItem inner, std::function<void(SheetContext&)> change)
      : WrapperNode(std::move(inner)), change_(std::move(change)) {}
  void paint(QPainter& painter, const QRectF& rect, const SheetContext& context) const override {
    // The change is made to a copy, so it reaches the pieces inside and not the siblings. With one
    // foreground inside another, the inner change is applied later and wins.
    SheetContext changed = context;
    change_(changed);
    WrapperNode::paint(painter, rect, changed);
  }

 private:
  std::function<void(SheetContext&)> change_;
};

class NamedNode final : public WrapperNode {
 public:
  NamedNode(SheetItem inner, std::string name)
      : WrapperNode(std::move(inner)), name_(std::move(name)) {}
  // The pointer refers to the node's own member and is good only while the node lives.
  const std::string* name() const override { return &name_; }

 private:
  std::string name_;
};

// Finds where a length starts on one axis; with neither edge flag set it is centred. For start 10,
// room 100 and length 40 the results are 10 leading, 70 trailing and 40 centred. A length greater
// than the room is allowed and gives a start before the slot when centred or trailing.
double aligned(double start, double room, double length, Qt::Alignment alignment,
               Qt::Alignment leading, Qt::Alignment trailing) {
  if (alignment & leading) return start;
  if (alignment & trailing) return start + room - length;
  return start + (room - length) / 2;
}

}  // namespace

void SheetItem::Node::paint(QPainter& painter, const QRectF& rect,
                            const SheetContext& context) const {
  // Since children() is virtual, a container only has to place its pieces to be painted. A node
  // with no children and no paint of its own draws nothing.
  for (const Placed& child : children(rect)) child.item.paintIn(painter, child.rect, context);
}

SheetItem SheetItem::painted(QSizeF size, Painter painter) {
  return SheetItem(std::make_shared<PaintedNode>(size, std::move(painter)));
}

SheetItem SheetItem::empty(QSizeF size) { return painted(size, nullptr); }

QSizeF SheetItem::size() const { return node_->size(); }

Qt::Orientations SheetItem::stretches() const { return node_->stretches(); }

QRectF SheetItem::placedIn(const QRectF& slot, Qt::Alignment alignment) const {
  const QSizeF ideal = size();
  const Qt::Orientations along = stretches();
  // On a stretching axis the length equals the slot's, so the alignment below has no effect there.
  const double width = along.testFlag(Qt::Horizontal) ? slot.width() : ideal.width();
  const double height = along.testFlag(Qt::Vertical) ? slot.height() : ideal.height();
  return {aligned(slot.left(), slot.width(), width, alignment, Qt::AlignLeft, Qt::AlignRight),
          aligned(slot.top(), slot.height(), height, alignment, Qt::AlignTop, Qt::AlignBottom),
          width, height};
}

void SheetItem::paint(QPainter& painter, QPointF topLeft, const SheetContext& context) const {
  // At the ideal size there is no spare room at the top, so stretching shows only where a parent
  // inside offers more than a piece needs.
  paintIn(painter, QRectF(topLeft, size()), context);
}

void SheetItem::paintIn(QPainter& painter, const QRectF& rect, const SheetContext& context) const {
  node_->paint(painter, rect, context);
}

// Visits a piece before its children, and children in painting order, which makes the first match
// the outermost. Unless only the first is wanted, the search goes on below a match, so nested
// pieces of the same name are found too.
void SheetItem::collect(const std::string& name, const QRectF& rect, std::vector<QRectF>& found,
                        bool firstOnly) const {
  if (const std::string* own = node_->name(); own && *own == name) {
    found.push_back(rect);
    if (firstOnly) return;
  }
  for (const Placed& child : node_->children(rect)) {
    child.item.collect(name, child.rect, found, firstOnly);
    // Stops the remaining siblings at every level once a deeper call has found the piece.
    if (firstOnly && !found.empty()) return;
  }
}

std::optional<QRectF> SheetItem::rectOf(const std::string& name) const {
  std::vector<QRectF> found;
  collect(name, QRectF(QPointF(), size()), found, true);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<QRectF> SheetItem::rectsOf(const std::string& name) const {
  std::vector<QRectF> found;
  collect(name, QRectF(QPointF(), size()), found, false);
  return found;
}

SheetItem SheetItem::padded(QMarginsF margins) const {
  return SheetItem(std::make_shared<PaddingNode>(*this, margins));
}

SheetItem SheetItem::framed(std::optional<double> width, std::optional<double> height,
                            Qt::Alignment alignment) const {
  return SheetItem(
      std::make_shared<FrameNode>(*this, width, height, Qt::Orientations(), alignment));
}

SheetItem SheetItem::expanded(Qt::Orientations axes, Qt::Alignment alignment) const {
  // No size is fixed here, so size() still answers the inner piece's ideal; the extra room is
  // taken only when a parent offers it.
  return SheetItem(std::make_shared<FrameNode>(*this, std::nullopt, std::nullopt, axes, alignment));
}

SheetItem SheetItem::offset(QPointF by) const {
  return SheetItem(std::make_shared<OffsetNode>(*this, by));
}

SheetItem SheetItem::background(const SheetFill& fill, double cornerRadius) const {
  return SheetItem(std::make_shared<FillNode>(*this, fill, cornerRadius));
}

SheetItem SheetItem::background(const SheetItem& behind, Qt::Alignment alignment) const {
  return SheetItem(std::make_shared<PairNode>(*this, behind, alignment, true));
}

SheetItem SheetItem::overlay(const SheetItem& front, Qt::Alignment alignment) const {
  return SheetItem(std::make_shared<PairNode>(*this, front, alignment, false));
}

SheetItem SheetItem::clipped(double cornerRadius) const {
  return SheetItem(std::make_shared<ClipNode>(*this, cornerRadius));
}

SheetItem SheetItem::opacity(double opacity) const {
  return SheetItem(std::make_shared<OpacityNode>(*this, opacity));
}

SheetItem SheetItem::foreground(const QColor& colour) const {
  return SheetItem(std::make_shared<ContextNode>(
      *this, [colour](SheetContext& context) { context.foreground = colour; }));
}

SheetItem SheetItem::environment(std::function<void(ArtEnvironment&)> change) const {
  // The change is stored and runs again at each painting, on that painting's copy of the
  // environment.
  return SheetItem(std::make_shared<ContextNode>(
      *this, [change = std::move(change)](SheetContext& context) { change(context.art); }));
}

SheetItem SheetItem::named(std::string name) const {
  return SheetItem(std::make_shared<NamedNode>(*this, std::move(name)));
}
