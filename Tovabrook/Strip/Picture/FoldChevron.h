#pragma once

#include <QPainterPath>
#include <QRectF>

// The mouth of the dessert fold button: a "V" open at the top, from the top-left corner down to
// the middle of the bottom edge and up to the top-right corner (y down).
namespace FoldChevron {

QPainterPath path(const QRectF& rect);

}  // namespace FoldChevron
