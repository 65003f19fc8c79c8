/*
 * Lays out a text once per text and size and serves later requests from one process-wide map. A
 * request builds its key, looks it up under the lock, and on a miss lays the outline out unlocked
 * before locking again to store it.
 */
#include "Text/GlyphPaths.h"

#include <array>
#include <atomic>
#include <charconv>
#include <map>
#include <mutex>

#include <QFontMetricsF>
#include <QString>

#include "Text/ArtFonts.h"

namespace GlyphPaths {
namespace {

// The count is atomic because it is raised and read without the lock; the map is touched only with
// the lock held.
struct Cache {
  std::mutex lock;
  std::map<std::string, QPainterPath, std::less<>> paths;
  std::atomic<std::size_t> layouts = 0;
};

Cache& cache() {
  static Cache made;
  return made;
}

QPainterPath layOut(std::string_view text, double size) {
  const QFont font = ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::black, size);
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF metrics(font);
  const double w = metrics.horizontalAdvance(line);
  QPainterPath path;
  // With the default odd-even rule, overlapping contours would cancel out and leave holes in the
  // glyphs.
  path.setFillRule(Qt::WindingFill);
  // addText takes the baseline, not the top: with ascent 20 and descent 6 the baseline lies at 7,
  // so the box runs from -13 to 13.
  path.addText(-w / 2, (metrics.ascent() - metrics.descent()) / 2, font, line);
  return path;
}

}  // namespace

std::string key(std::string_view text, double size) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), size);
  std::string number(digits.data(), written.ptr);
  // to_chars writes 25.0 as "25", so whole numbers get their ".0" here; a point or an exponent
  // already in the digits prevents it.
  if (number.find_first_not_of("-0123456789") == std::string::npos) number += ".0";
  return std::string(text) + "|" + number;
}

QPainterPath centered(std::string_view text, double size) {
  Cache& shared = cache();
  const std::string name = key(text, size);
  {
    const std::lock_guard held(shared.lock);
    const auto found = shared.paths.find(name);
    if (found != shared.paths.end()) return found->second;
  }
  const QPainterPath path = layOut(text, size);
  ++shared.layouts;
  const std::lock_guard held(shared.lock);
  shared.paths.insert_or_assign(name, path);
  return path;
}

std::size_t layouts() { return cache().layouts; }

std::vector<std::string> keys() {
  Cache& shared = cache();
  const std::lock_guard held(shared.lock);
  std::vector<std::string> made;
  for (const auto& [name, path] : shared.paths) made.push_back(name);
  return made;
}

}  // namespace GlyphPaths
