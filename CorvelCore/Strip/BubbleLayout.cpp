#include "Strip/BubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace BubbleLayout {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// A set of bubbles still fits when the shortfall is below this, so rounding cannot reject it.
constexpr double tolerance = 0.0001;

struct Starts {
  double lo;
  double hi;
};

// Where a bubble may start so that its tail reaches the anchor and it stays in range. When it
// cannot do both, the anchor wins and the bubble hangs out of the range.
Starts allowedStarts(const Request& request, Range within, double tailRoom) {
  const double tail = std::min(tailRoom, request.length / 2);
  const double lowest = request.anchor - request.length + tail;
  const double highest = request.anchor - tail;
  const double lo = std::max(within.lower, lowest);
  const double hi = std::min(within.upper - request.length, highest);
  if (lo <= hi) return {lo, hi};
  const double only = highest < within.lower ? highest : lowest;
  return {only, only};
}

// Request indices ordered along the axis; equal anchors keep the lower index first.
std::vector<std::size_t> byAnchor(std::vector<std::size_t> indices,
                                  const std::vector<Request>& requests) {
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    return requests[a].anchor < requests[b].anchor;
  });
  return indices;
}

bool fitsSideBySide(const std::vector<std::size_t>& sorted, const std::vector<Request>& requests,
                    const std::vector<Starts>& starts, double gap) {
  double previousEnd = -infinity;
  for (const std::size_t i : sorted) {
    const double earliest = std::max(starts[i].lo, previousEnd + gap);
    if (!(starts[i].hi + tolerance >= earliest)) return false;
    previousEnd = earliest + requests[i].length;
  }
  return true;
}

// Neighbouring bubbles that would overlap are merged into blocks, each placed where the sum of
// its members' squared distances from centred is least, within what all members allow.
struct Block {
  std::vector<std::size_t> members;  // positions in the sorted order
  std::vector<double> offsets;
  double length;
  double lo;
  double hi;
  double wish;  // sum of the members' centred starts, less their offsets

  double position() const {
    if (hi < lo) return lo;
    return std::min(hi, std::max(lo, wish / static_cast<double>(members.size())));
  }
};

Block merged(Block previous, const Block& next, double gap) {
  const double shift = previous.length + gap;
  for (std::size_t k = 0; k < next.members.size(); ++k) {
    previous.members.push_back(next.members[k]);
    previous.offsets.push_back(next.offsets[k] + shift);
  }
  previous.length = shift + next.length;
  previous.lo = std::max(previous.lo, next.lo - shift);
  previous.hi = std::min(previous.hi, next.hi - shift);
  previous.wish += next.wish - static_cast<double>(next.members.size()) * shift;
  return previous;
}

// Starts for the sorted admitted requests: blocks first, then a backward and a forward sweep
// that remove any overlap the blocks left while keeping each start where possible.
std::vector<double> balanced(const std::vector<std::size_t>& sorted,
                             const std::vector<Request>& requests,
                             const std::vector<Starts>& starts, double gap) {
  const std::size_t n = sorted.size();
  std::vector<Block> stack;
  for (std::size_t k = 0; k < n; ++k) {
    const Request& request = requests[sorted[k]];
    Block block{{k},
                {0},
                request.length,
                starts[sorted[k]].lo,
                starts[sorted[k]].hi,
                request.anchor - request.length / 2};
    while (!stack.empty() &&
           block.position() < stack.back().position() + stack.back().length + gap) {
      block = merged(stack.back(), block, gap);
      stack.pop_back();
    }
    stack.push_back(std::move(block));
  }
  std::vector<double> start(n);
  for (const Block& block : stack)
    for (std::size_t m = 0; m < block.members.size(); ++m)
      start[block.members[m]] = block.position() + block.offsets[m];

  std::vector<double> latest(n);
  double nextLatest = infinity;
  for (std::size_t k = n; k-- > 0;) {
    const std::size_t i = sorted[k];
    latest[k] = std::min(starts[i].hi, nextLatest - gap - requests[i].length);
    nextLatest = latest[k];
  }
  double previousEnd = -infinity;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = sorted[k];
    const double earliest = std::max(starts[i].lo, previousEnd + gap);
    start[k] = std::min(std::max(latest[k], earliest), std::max(start[k], earliest));
    previousEnd = start[k] + requests[i].length;
  }
  return start;
}

// The placed bubble whose request anchor is nearest; the smaller index on a tie.
std::vector<Placed>::iterator nearest(std::vector<Placed>& bubbles, double anchor,
                                      const std::vector<Request>& requests) {
  auto best = bubbles.end();
  double bestDistance = infinity;
  for (auto it = bubbles.begin(); it != bubbles.end(); ++it) {
    const double distance = std::abs(requests[it->index].anchor - anchor);
    if (best == bubbles.end() || distance < bestDistance) {
      best = it;
      bestDistance = distance;
    }
  }
  return best;
}

struct Full {
  std::vector<Placed> bubbles;
  std::map<std::size_t, std::size_t> hostOf;  // rejected request index to its host's index
};

Full layout(const std::vector<Request>& requests, Range within, double gap, double tailRoom) {
  std::vector<Starts> starts;
  for (const Request& request : requests)
    starts.push_back(allowedStarts(request, within, tailRoom));

  std::vector<std::size_t> admitted;
  std::vector<std::size_t> rejected;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    std::vector<std::size_t> trial = admitted;
    trial.push_back(i);
    if (fitsSideBySide(byAnchor(trial, requests), requests, starts, gap))
      admitted.push_back(i);
    else
      rejected.push_back(i);
  }

  const std::vector<std::size_t> sorted = byAnchor(admitted, requests);
  const std::vector<double> start = balanced(sorted, requests, starts, gap);
  Full full;
  for (std::size_t k = 0; k < sorted.size(); ++k) full.bubbles.push_back({sorted[k], start[k], 0});
  std::sort(full.bubbles.begin(), full.bubbles.end(),
            [](const Placed& a, const Placed& b) { return a.index < b.index; });

  for (const std::size_t r : rejected) {
    const auto host = nearest(full.bubbles, requests[r].anchor, requests);
    if (host == full.bubbles.end()) continue;
    ++host->more;
    full.hostOf[r] = host->index;
  }
  return full;
}

// The chip's start: the free place on the line nearest its centred start, clear of every bubble
// by the gap (touching at exactly the gap is allowed).
Chip chipPlace(const Request& chip, const std::vector<Placed>& bubbles,
               const std::vector<Request>& requests, Range within, double gap, double tailRoom) {
  const Starts allowed = allowedStarts(chip, within, tailRoom);
  std::vector<Starts> pieces = {allowed};
  for (const Placed& bubble : bubbles) {
    const double forbiddenFrom = bubble.start - chip.length - gap;
    const double forbiddenTo = bubble.start + requests[bubble.index].length + gap;
    if (!(forbiddenFrom < forbiddenTo)) continue;
    std::vector<Starts> kept;
    for (const Starts& piece : pieces) {
      if (piece.lo <= std::min(piece.hi, forbiddenFrom))
        kept.push_back({piece.lo, std::min(piece.hi, forbiddenFrom)});
      if (std::max(piece.lo, forbiddenTo) <= piece.hi)
        kept.push_back({std::max(piece.lo, forbiddenTo), piece.hi});
    }
    pieces = std::move(kept);
  }
  const double centred = chip.anchor - chip.length / 2;
  std::optional<double> best;
  for (const Starts& piece : pieces) {
    const double candidate = std::clamp(centred, piece.lo, piece.hi);
    if (!best || std::abs(candidate - centred) < std::abs(*best - centred)) best = candidate;
  }
  if (!best) return NameTag{};
  return ChipLine{*best};
}

}  // namespace

std::vector<Placed> place(const std::vector<Request>& requests, Range within, double gap,
                          double tailRoom) {
  return layout(requests, within, gap, tailRoom).bubbles;
}

Layout placeWithChip(const std::vector<Request>& requests, const std::optional<Request>& chip,
                     std::optional<std::size_t> owner, Range within, double gap, double tailRoom) {
  Full full = layout(requests, within, gap, tailRoom);
  std::vector<Placed>& bubbles = full.bubbles;
  if (owner) {
    // The owner is about to be shown by its chip, so no bubble counts it any more.
    if (const auto hosted = full.hostOf.find(*owner); hosted != full.hostOf.end()) {
      for (Placed& bubble : bubbles)
        if (bubble.index == hosted->second) --bubble.more;
    }
    const auto own = std::find_if(bubbles.begin(), bubbles.end(),
                                  [&](const Placed& bubble) { return bubble.index == *owner; });
    if (own != bubbles.end()) {
      const int more = own->more;
      bubbles.erase(own);
      if (more > 0) {
        const auto heir = nearest(bubbles, requests[*owner].anchor, requests);
        if (heir != bubbles.end()) heir->more += more;
      }
    }
  }
  Layout result{bubbles, std::nullopt};
  if (chip) result.chip = chipPlace(*chip, bubbles, requests, within, gap, tailRoom);
  return result;
}

}  // namespace BubbleLayout
