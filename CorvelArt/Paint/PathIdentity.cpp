/*
 * Equality and hash read the same three fields of each element, its type, x and y, compared
 * without tolerance.
 */
#include "Paint/PathIdentity.h"

#include <cstring>

namespace PathIdentity {

bool same(const QPainterPath& a, const QPainterPath& b) {
  if (a.elementCount() != b.elementCount()) return false;
  for (int i = 0; i < a.elementCount(); ++i) {
    const QPainterPath::Element p = a.elementAt(i);
    const QPainterPath::Element q = b.elementAt(i);
    if (p.type != q.type || p.x != q.x || p.y != q.y) return false;
  }
  return true;
}

void mix(std::uint64_t& hash, double value) {
  // Copied as bits because a conversion to an integer would drop the fraction, folding 0.25 and
  // 0.75 in alike.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  hash = (hash ^ bits) * 1099511628211ull;
}

void mix(std::uint64_t& hash, const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    mix(hash, element.x);
    mix(hash, element.y);
    // The enum converts to double and so takes the overload above.
    mix(hash, element.type);
  }
}

}  // namespace PathIdentity
