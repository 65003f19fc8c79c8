#include "Paint/OpaqueCanvas.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QRectF>

namespace {

// The kept pixels [from, to) of one row.
struct Run {
  int from;
  int to;
  bool operator==(const Run&) const = default;
};

// The kept runs as rectangles, a row whose runs are those of the row above joined to its band:
// the y-x banded form a region is made of, built without a union per run.
class Bands {
 public:
  void addRow(int y, const std::vector<Run>& runs) {
    if (runs.empty()) return;
    if (y == lastRow_ + 1 && runs == bandRuns_) {
      for (std::size_t i = bandStart_; i < rects_.size(); ++i) rects_[i].setBottom(y);
    } else {
      bandStart_ = rects_.size();
      for (const Run& run : runs) rects_.emplace_back(run.from, y, run.to - run.from, 1);
      bandRuns_ = runs;
    }
    lastRow_ = y;
  }

  QRegion region() const {
    QRegion made;
    made.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return made;
  }

 private:
  std::vector<QRect> rects_;
  std::vector<Run> bandRuns_;
  std::size_t bandStart_ = 0;
  int lastRow_ = -2;
};

// Whether the `count` pixels from `pixels` on are all clear, or all opaque, read two at a time.
template <int count>
bool allClear(const QRgb* pixels) {
  std::uint64_t seen = 0;
  for (int i = 0; i < count; i += 2) {
    std::uint64_t two;
    std::memcpy(&two, pixels + i, sizeof two);
    seen |= two;
  }
  return seen == 0;
}

template <int count>
bool allOpaque(const QRgb* pixels) {
  constexpr std::uint64_t alphas = 0xff000000ff000000u;
  std::uint64_t seen = alphas;
  for (int i = 0; i < count; i += 2) {
    std::uint64_t two;
    std::memcpy(&two, pixels + i, sizeof two);
    seen &= two;
  }
  return (seen & alphas) == alphas;
}

// Turns the pixels [from, to) of a row opaque or clear, adding the runs kept. Most of a strip's
// pixels are clear or opaque already, so those go by several at a time.
void flattenRow(QRgb* row, int from, int to, std::vector<Run>& runs) {
  constexpr int clearStep = 8;
  constexpr int opaqueStep = 4;
  int x = from;
  while (x < to) {
    if (x + clearStep <= to && allClear<clearStep>(row + x)) {
      x += clearStep;
      continue;
    }
    if (qAlpha(row[x]) < OpaqueCanvas::keptAlpha) {
      row[x++] = 0;
      continue;
    }
    const int start = x;
    while (x < to) {
      if (x + opaqueStep <= to && allOpaque<opaqueStep>(row + x)) {
        x += opaqueStep;
        continue;
      }
      const QRgb pixel = row[x];
      const int alpha = qAlpha(pixel);
      if (alpha < OpaqueCanvas::keptAlpha) break;
      if (alpha < 255) row[x] = qUnpremultiply(pixel) | 0xff000000u;
      ++x;
    }
    runs.push_back({start, x});
  }
}

// Flattens the canvas within `area`, band by band of the area's rectangles; what it kept.
QRegion flatten(QImage& canvas, const QRegion& area) {
  Bands kept;
  std::vector<Run> runs;
  for (auto band = area.begin(); band != area.end();) {
    auto end = band;
    while (end != area.end() && end->top() == band->top()) ++end;
    for (int y = band->top(); y <= band->bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
      runs.clear();
      for (auto rect = band; rect != end; ++rect)
        flattenRow(row, rect->left(), rect->right() + 1, runs);
      kept.addRow(y, runs);
    }
    band = end;
  }
  return kept.region();
}

void clear(QImage& canvas, const QRegion& area) {
  for (const QRect& rect : area)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      std::memset(reinterpret_cast<QRgb*>(canvas.scanLine(y)) + rect.left(), 0,
                  static_cast<std::size_t>(rect.width()) * sizeof(QRgb));
}

}  // namespace

QRegion OpaqueCanvas::devicePixels(const QRegion& region, qreal ratio) {
  if (ratio == 1) return region;
  QRegion pixels;
  for (const QRect& rect : region)
    pixels +=
        QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
            .toAlignedRect();
  return pixels;
}

void OpaqueCanvas::paint(QSize size, qreal ratio, const QRegion& dirty,
                         const DeviceGroup::Operations& draw) {
  const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio)));
  if (canvas_.size() != pixels || canvas_.devicePixelRatio() != ratio) {
    opaque_ = QRegion();
    canvas_ = QImage();
    if (pixels.isEmpty()) return;
    canvas_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas_.setDevicePixelRatio(ratio);
    canvas_.fill(Qt::transparent);
  }
  if (canvas_.isNull()) return;
  const QRegion area = devicePixels(dirty, ratio).intersected(QRect(QPoint(), pixels));
  // Every pixel but the opaque ones is clear already.
  clear(canvas_, opaque_.intersected(area));
  {
    QPainter painter(&canvas_);
    painter.setClipRegion(dirty);
    draw(painter);
  }
  opaque_ = opaque_.subtracted(area).united(flatten(canvas_, area));
}

void OpaqueCanvas::drawOn(QPainter& target, const QRegion& dirty) const {
  if (canvas_.isNull() || dirty.isEmpty()) return;
  const QRect bounds = dirty.boundingRect();
  const qreal ratio = canvas_.devicePixelRatio();
  target.save();
  target.setClipRegion(dirty, Qt::IntersectClip);
  target.setCompositionMode(QPainter::CompositionMode_Source);
  target.drawImage(QRectF(bounds), canvas_,
                   QRectF(bounds.x() * ratio, bounds.y() * ratio, bounds.width() * ratio,
                          bounds.height() * ratio));
  target.restore();
}
