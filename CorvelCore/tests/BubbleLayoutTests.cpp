#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/BubbleLayout.h"

namespace BubbleLayout {
// Readable failures for the values compared below.
void PrintTo(const Placed& p, std::ostream* out) {
  *out << "{" << p.index << ", start " << p.start << ", more " << p.more << "}";
}
void PrintTo(const Chip& chip, std::ostream* out) {
  if (const auto* line = std::get_if<ChipLine>(&chip))
    *out << "line(" << line->start << ")";
  else
    *out << "nameTag";
}
}  // namespace BubbleLayout

namespace {

using namespace BubbleLayout;

constexpr double infinity = std::numeric_limits<double>::infinity();
const Range line{0, 1000};

std::vector<Placed> placed(const std::vector<Request>& requests, double tailRoom = defaultTailRoom,
                           Range within = line) {
  return place(requests, within, defaultGap, tailRoom);
}

TEST(BubbleLayout, ThirdRequestCountedOnTheNearest) {
  EXPECT_EQ(placed({{100, 80}, {180, 80}, {185, 80}}),
            (std::vector<Placed>{{0, 57, 0}, {1, 143, 1}}));
}

TEST(BubbleLayout, NoRequestsNoBubbles) { EXPECT_TRUE(placed({}).empty()); }

TEST(BubbleLayout, OneRequestIsCentredAndClamped) {
  EXPECT_EQ(placed({{500, 80}}), (std::vector<Placed>{{0, 460, 0}}));
  // Near the lower end the tail still reaches the anchor: start ≥ 0, start ≤ anchor − 18.
  EXPECT_EQ(placed({{30, 80}}), (std::vector<Placed>{{0, 0, 0}}));
  // Near the upper end the tail would not reach: the anchor wins over the range.
  EXPECT_EQ(placed({{990, 80}}), (std::vector<Placed>{{0, 928, 0}}));
}

TEST(BubbleLayout, AnAnchorOutsideTheRangeWins) {
  EXPECT_EQ(placed({{-50, 80}}), (std::vector<Placed>{{0, -68, 0}})) << "hangs out below";
  EXPECT_EQ(placed({{1040, 80}}), (std::vector<Placed>{{0, 978, 0}})) << "hangs out above";
}

TEST(BubbleLayout, TwoNearbyRequestsEndSixApartAndEquallyOffCentre) {
  const auto bubbles = placed({{400, 100}, {480, 60}});
  ASSERT_EQ(bubbles.size(), 2u);
  // Centred starts 350 and 450; the second begins 106 after the first.
  EXPECT_DOUBLE_EQ(bubbles[0].start, (350 + 450 - 106) / 2.0);
  EXPECT_DOUBLE_EQ(bubbles[1].start - (bubbles[0].start + 100), 6);
  EXPECT_DOUBLE_EQ(350 - bubbles[0].start, bubbles[1].start - 450);
}

TEST(BubbleLayout, SideStripRejectsOverlappingLaterRequest) {
  EXPECT_EQ(placed({{200, 40}, {230, 40}}, infinity), (std::vector<Placed>{{0, 180, 1}}));
  EXPECT_EQ(placed({{200, 40}, {246, 40}}, infinity),
            (std::vector<Placed>{{0, 180, 0}, {1, 226, 0}}))
      << "exactly the gap apart still fits";
}

TEST(BubbleLayout, InfeasibleEarlyRequestRejectedLaterSmallerAdmitted) {
  // The wide second request cannot sit between the first and third; a narrow fourth can.
  const std::vector<Request> requests = {{100, 80}, {200, 300}, {300, 80}, {200, 20}};
  EXPECT_EQ(placed(requests, infinity),
            (std::vector<Placed>{{0, 60, 0}, {2, 260, 0}, {3, 190, 1}}));
}

TEST(BubbleLayout, ShortfallBelowTheToleranceIsFeasible) {
  // Centred starts 0 and 86 − 0.00005: the second begins a hair less than 6 after the first ends.
  EXPECT_EQ(placed({{40, 80}, {126 - 0.00005, 80}}, infinity, {-1000, 1000}).size(), 2u);
  EXPECT_EQ(placed({{40, 80}, {126 - 0.0002, 80}}, infinity, {-1000, 1000}).size(), 1u);
}

TEST(BubbleLayout, MidpointRejectionGoesToTheSmallerIndex) {
  EXPECT_EQ(placed({{300, 40}, {100, 40}, {200, 40}}, infinity),
            (std::vector<Placed>{{0, 280, 0}, {1, 80, 0}, {2, 180, 0}}));
  EXPECT_EQ(placed({{300, 40}, {100, 40}, {200, 300}}, infinity),
            (std::vector<Placed>{{0, 280, 1}, {1, 80, 0}}))
      << "a rejection halfway between two anchors";
}

TEST(BubbleLayout, AdmittedBubblesNeverOverlapAndKeepTheirTails) {
  const std::vector<std::vector<Request>> sets = {
      {{960, 60}, {980, 60}, {995, 60}},
      {{500, 120}, {505, 30}, {520, 30}, {530, 200}, {610, 40}},
      {{40, 80}, {126 - 0.00005, 80}, {212 - 0.0001, 80}},
      {{10, 40}, {12, 40}, {14, 40}, {16, 40}},
      {{300, 10}, {300, 10}, {300, 10}},
  };
  for (const auto& requests : sets) {
    auto bubbles = placed(requests);
    std::sort(bubbles.begin(), bubbles.end(), [&](const Placed& a, const Placed& b) {
      return requests[a.index].anchor < requests[b.index].anchor;
    });
    for (std::size_t k = 0; k < bubbles.size(); ++k) {
      const Request& r = requests[bubbles[k].index];
      const double tail = std::min(defaultTailRoom, r.length / 2);
      EXPECT_GE(r.anchor - bubbles[k].start, tail - 1e-4) << bubbles[k].index;
      EXPECT_GE(bubbles[k].start + r.length - r.anchor, tail - 1e-4) << bubbles[k].index;
      if (k == 0) continue;
      const double previousEnd = bubbles[k - 1].start + requests[bubbles[k - 1].index].length;
      EXPECT_GE(bubbles[k].start - previousEnd, defaultGap - 1e-4) << bubbles[k].index;
    }
  }
}

TEST(BubbleLayoutChip, NoRequestsPlacesTheChipByTheRangeRule) {
  EXPECT_EQ(placeWithChip({}, Request{500, 50}, std::nullopt, line, 6, 18),
            (Layout{{}, ChipLine{475}}));
  EXPECT_EQ(placeWithChip({}, Request{5, 50}, std::nullopt, line, 6, 18),
            (Layout{{}, ChipLine{-13}}))
      << "the tail reaches the anchor before the chip stays in range";
  EXPECT_EQ(placeWithChip({}, std::nullopt, std::nullopt, line, 6, 18), (Layout{{}, std::nullopt}));
}

TEST(BubbleLayoutChip, OwnerBubbleHostingTwoHandsThemToTheNearest) {
  // Side strip: 210 and 215 overlap 200 and are counted on it; 300 stays apart.
  const std::vector<Request> requests = {{200, 40}, {210, 40}, {215, 40}, {300, 40}, {100, 40}};
  const auto before = place(requests, line, 6, infinity);
  ASSERT_EQ(before, (std::vector<Placed>{{0, 180, 2}, {3, 280, 0}, {4, 80, 0}}));
  const auto after = placeWithChip(requests, Request{200, 30}, 0, line, 6, infinity);
  EXPECT_EQ(after.bubbles, (std::vector<Placed>{{3, 280, 2}, {4, 80, 0}}));
  EXPECT_EQ(after.chip, (std::optional<Chip>{ChipLine{185}}));
}

TEST(BubbleLayoutChip, HiddenOwnerLeavesItsHost) {
  // The wide second request is rejected and counted on the first (a tie, smaller index).
  const std::vector<Request> requests = {{200, 40}, {300, 200}, {400, 40}};
  EXPECT_EQ(place(requests, line, 6, infinity), (std::vector<Placed>{{0, 180, 1}, {2, 380, 0}}));
  const auto after = placeWithChip(requests, Request{300, 30}, 1, line, 6, infinity);
  EXPECT_EQ(after.bubbles, (std::vector<Placed>{{0, 180, 0}, {2, 380, 0}}));
  EXPECT_EQ(after.chip, (std::optional<Chip>{ChipLine{285}}));
}

TEST(BubbleLayoutChip, ChipTakesTheNearestFreePlace) {
  // Bubbles at 100...140 and 200...240; a 20-long chip centred at 155 fits the hole exactly.
  const std::vector<Request> requests = {{120, 40}, {220, 40}};
  EXPECT_EQ(placeWithChip(requests, Request{165, 20}, std::nullopt, line, 6, infinity).chip,
            (std::optional<Chip>{ChipLine{155}}));
  EXPECT_EQ(placeWithChip(requests, Request{155, 20}, std::nullopt, line, 6, 0).chip,
            (std::optional<Chip>{ChipLine{146}}))
      << "pushed clear of the first bubble by the gap";
  // A point bubble with no gap leaves the two ends of the chip's starts, equally far from its
  // centred start: the earlier wins.
  EXPECT_EQ(placeWithChip({{100, 0}}, Request{100, 40}, std::nullopt, line, 0, 0).chip,
            (std::optional<Chip>{ChipLine{60}}));
}

TEST(BubbleLayoutChip, NoRoomGivesNameTag) {
  const std::vector<Request> requests = {{20, 40}, {66, 40}};
  EXPECT_EQ(placeWithChip(requests, Request{40, 30}, std::nullopt, {0, 86}, 6, infinity).chip,
            (std::optional<Chip>{NameTag{}}));
}

}  // namespace
