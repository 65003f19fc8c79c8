#pragma once

#include <utility>

#include <QPainter>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/SheetItem.h"

// A laid-out picture as a painter value, and any painter value as a piece of one.
struct SheetPicture {
  SheetItem item;

  // The value painted at its own size where the layout puts it, in the sheet's art environment.
  template <PainterValue Value>
  static SheetItem layer(Value value) {
    const QSizeF size = value.size();
    return SheetItem::painted(size,
                              [value = std::move(value)](QPainter& painter, const QRectF& rect,
                                                         const SheetContext& context) {
                                painter.save();
                                painter.translate(rect.topLeft());
                                if constexpr (requires { value.paint(painter, context.art); })
                                  value.paint(painter, context.art);
                                else
                                  value.paint(painter);
                                painter.restore();
                              });
  }

  QSizeF size() const { return item.size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    SheetContext context;
    context.art = environment;
    item.paint(painter, {}, context);
  }
};
