#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QTransform>

#include "Paint/DeviceGroup.h"

// Pictures kept as device pixels under a byte budget, each named by the caller's key for what it
// shows and by where it falls on the device: its scale and the fraction of a pixel its origin
// lies at. A hit is one blit at whole pixels. The least recently drawn leave first, but only those
// not drawn for `shownWithin` seconds: when what shows does not fit, the newcomer is refused and
// its caller paints it, rather than every frame rendering what the next one throws away.
template <typename Key, typename Hash = std::hash<Key>>
class KeptFrames {
 public:
  static constexpr std::size_t defaultBudget = std::size_t{24} << 20;
  // A picture drawn this recently counts as shown.
  static constexpr double shownWithin = 10;
  // A picture not drawn for this long goes at the next paint, whatever room is left.
  static constexpr double forgottenAfter = 30;

  struct Stats {
    std::uint64_t lookups = 0;
    std::uint64_t hits = 0;
    std::size_t bytes = 0;
    std::size_t count = 0;
  };

  explicit KeptFrames(std::size_t budget = defaultBudget) : budget_(budget) {}

  // Draws the kept picture of `key`, rendering what `draw` paints inside `bounds` (current units)
  // first when there is none and there is room. False when the painter's transform turns or
  // shears, or the picture is neither kept nor keepable: the caller paints it itself. `now` is
  // any clock of seconds that does not run backwards.
  bool paint(QPainter& painter, const Key& key, const QRectF& bounds, double now,
             const DeviceGroup::Operations& draw) {
    forget(now);
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale) return false;
    ++stats_.lookups;
    const Placement placement = placementOf(device);
    const Full full{key, placement.where};
    if (const auto found = index_.find(full); found != index_.end()) {
      ++stats_.hits;
      order_.splice(order_.begin(), order_, found->second);
      found->second->lastDrawn = now;
      found->second->group.drawOn(painter, placement.whole - found->second->whole);
      return true;
    }
    const QRect pixels = device.mapRect(bounds).toAlignedRect();
    const std::size_t estimate = static_cast<std::size_t>(pixels.width() + 2) *
                                 static_cast<std::size_t>(pixels.height() + 2) * 4;
    if (!makeRoom(estimate, now)) return false;
    Entry entry{full, DeviceGroup::render(painter, bounds, 1, draw).trimmed(), placement.whole,
                now, 0};
    entry.bytes = static_cast<std::size_t>(entry.group.image().sizeInBytes());
    stats_.bytes += entry.bytes;
    entry.group.drawOn(painter);
    order_.push_front(std::move(entry));
    index_.emplace(full, order_.begin());
    return true;
  }

  Stats stats() const {
    Stats stats = stats_;
    stats.count = order_.size();
    return stats;
  }
  std::size_t budget() const { return budget_; }

 private:
  // The device scale and the origin's fraction of a pixel, in 1/256ths.
  struct Where {
    double sx = 1;
    double sy = 1;
    int fx = 0;
    int fy = 0;
    bool operator==(const Where&) const = default;
  };
  struct Placement {
    Where where;
    // The whole pixels of the origin.
    QPoint whole;
  };
  struct Full {
    Key key;
    Where where;
    bool operator==(const Full&) const = default;
  };
  struct FullHash {
    std::size_t operator()(const Full& full) const {
      std::size_t h = Hash{}(full.key);
      const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
      mix(std::hash<double>{}(full.where.sx));
      mix(std::hash<double>{}(full.where.sy));
      mix(static_cast<std::size_t>(full.where.fx) << 8 | static_cast<std::size_t>(full.where.fy));
      return h;
    }
  };
  struct Entry {
    Full full;
    DeviceGroup group;
    QPoint whole;
    double lastDrawn = 0;
    std::size_t bytes = 0;
  };

  static Placement placementOf(const QTransform& device) {
    const auto split = [](double at, int& whole) {
      const double floor = std::floor(at);
      int fraction = static_cast<int>(std::lround((at - floor) * 256));
      whole = static_cast<int>(floor);
      if (fraction == 256) {
        fraction = 0;
        ++whole;
      }
      return fraction;
    };
    Placement placement;
    placement.where.sx = device.m11();
    placement.where.sy = device.m22();
    int x = 0;
    int y = 0;
    placement.where.fx = split(device.dx(), x);
    placement.where.fy = split(device.dy(), y);
    placement.whole = {x, y};
    return placement;
  }

  void evictLast() {
    const Entry& last = order_.back();
    stats_.bytes -= last.bytes;
    index_.erase(last.full);
    order_.pop_back();
  }

  void forget(double now) {
    while (!order_.empty() && now - order_.back().lastDrawn > forgottenAfter) evictLast();
  }

  // Makes room for `bytes` from pictures no longer shown; false when it cannot.
  bool makeRoom(std::size_t bytes, double now) {
    if (bytes > budget_) return false;
    while (stats_.bytes + bytes > budget_) {
      if (order_.empty() || now - order_.back().lastDrawn <= shownWithin) return false;
      evictLast();
    }
    return true;
  }

  std::size_t budget_;
  std::list<Entry> order_;
  std::unordered_map<Full, typename std::list<Entry>::iterator, FullHash> index_;
  Stats stats_;
};
