/*
 * Checks which speech bubbles a strip shows, what they say and where they stand. lineOf() lays a
 * strip out with byteWidths in place of real font metrics, so the expected sizes can be worked out
 * by hand from the text. Waiting friends get bubbles, and the hovered friend gets a chip whose id
 * begins with "hover:", or a tag where there is no room for the chip. When the bubbles themselves
 * do not all fit, those left out are added to the count of one that stays.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Strip/Picture/StripBubbleLine.h"
#include "StripFixture.h"
#include "Tiles/SeriousLabel.h"

namespace {

using StripFixture::content;
using StripFixture::friendNamed;

// 5 points a byte and 14 high, whatever the font: sizes without fonts.
QSizeF byteWidths(std::string_view text, const QFont&) {
  // Bytes, not letters: a Korean syllable takes 3 bytes in UTF-8, so "둘" measures 15 points.
  return {5.0 * static_cast<double>(text.size()), 14};
}

StripBubbleLine::Line lineOf(const OverlayContent& strip) {
  return StripBubbleLine::layout(strip, strip.cells(), byteWidths);
}

// The command given with the approval is not part of the bubble's text, as the first bubble test
// shows.
Friend waiting(std::string id, std::string name) {
  return friendNamed(std::move(id), std::move(name),
                     CorvelState::needsAttention(AttentionKind::approval, "rm -rf build"));
}

Friend busyWith(std::string id, std::string name) {
  return friendNamed(std::move(id), std::move(name), CorvelState::working());
}

std::vector<std::string> idsOf(const StripBubbleLine::Line& line) {
  std::vector<std::string> ids;
  for (const auto& bubble : line.bubbles) ids.push_back(bubble.id);
  return ids;
}

TEST(StripBubbleLine, NobodyWaitingAndNobodyHoveredGivesNothing) {
  const OverlayContent strip = content({busyWith("a", "하나"), busyWith("b", "둘")});
  // Equal to a default line, so there is neither a bubble nor a tag.
  EXPECT_EQ(lineOf(strip), StripBubbleLine::Line{});
}

TEST(StripBubbleLine, AWaitingFriendSpeaksAboveItsCellWithItsTailOnTheAnchor) {
  const OverlayContent strip = content({busyWith("a", "하나"), waiting("b", "둘")});
  const StripBubbleLine::Line line = lineOf(strip);
  ASSERT_EQ(line.bubbles.size(), 1u);
  const StripBubbleLine::PlacedBubble& bubble = line.bubbles[0];
  EXPECT_EQ(bubble.id, "b");
  EXPECT_EQ(bubble.text, "둘: 승인이 필요해요!");
  EXPECT_TRUE(bubble.attention);
  EXPECT_EQ(bubble.more, 0);
  // The anchor is worked out from the placement's cells and then turned into the strip's local
  // coordinates, in which the line is laid out.
  const Point anchor = strip.local(OverlayGeometry::bubbleAnchor(
      strip.placement.cells[1], strip.placement.cells, DockEdge::bottom, 4));
  EXPECT_EQ(bubble.anchor, anchor);
  EXPECT_EQ(bubble.size, SpeechBubble::size(bubble.text, byteWidths));
  // The text is 28 bytes long: 28 × 5 + 20 = 160 wide, and 14 + 10 = 24 high.
  EXPECT_EQ(bubble.size, QSizeF(5.0 * static_cast<double>(bubble.text.size()) + 20, 24));
  // start is the bubble's near edge along the strip, so half the width is added to reach the
  // middle. The small tolerance is for floating-point halves.
  EXPECT_NEAR(bubble.start + bubble.size.width() / 2, anchor.x, 1e-9) << "centred on its anchor";
  const Point centre = StripBubbleLine::centre(bubble, DockEdge::bottom);
  // y grows downwards: a gap of 6 and half the height of 24, so the centre lies 18 above the
  // anchor.
  EXPECT_EQ(centre.y, anchor.y - 6 - 12) << "its bottom 6 above the anchor";
}

TEST(StripBubbleLine, TheHoveredWaitingFriendsBubbleGivesWayToTheChip) {
  struct Case {
    const char* what;
    std::vector<Friend> friends;
    std::string hovered;
    std::vector<std::string> ids;
    std::vector<int> more;
    bool tag;
  };
  // A bubble that calls for attention keeps its place against another friend's chip: next to it, b
  // gets just a tag, while f, five cells along, has room for its chip. Hovering the waiting friend
  // itself replaces its bubble, and the unknown id "zz" changes nothing.
  const std::vector<Case> cases = {
      {"a hovered waiting friend",
       {waiting("a", "하나"), busyWith("b", "둘")},
       "a",
       {"hover:a"},
       {0},
       false},
      {"no room beside the bubble: a tag",
       {waiting("a", "하나"), busyWith("b", "둘")},
       "b",
       {"a"},
       {0},
       true},
      {"room for both",
       {waiting("a", "하나"), busyWith("b", "둘"), busyWith("c", "셋"), busyWith("d", "넷"),
        busyWith("e", "다섯"), busyWith("f", "여섯")},
       "f",
       {"a", "hover:f"},
       {0, 0},
       false},
      {"a friend without a cell", {waiting("a", "하나")}, "zz", {"a"}, {0}, false},
  };
  for (const Case& each : cases) {
    OverlayContent strip = content(each.friends);
    strip.hovered = each.hovered;
    const StripBubbleLine::Line line = lineOf(strip);
    EXPECT_EQ(idsOf(line), each.ids) << each.what;
    std::vector<int> more;
    for (const auto& bubble : line.bubbles) more.push_back(bubble.more);
    EXPECT_EQ(more, each.more) << each.what;
    EXPECT_EQ(line.tag.has_value(), each.tag) << each.what;
  }
}

TEST(StripBubbleLine, TheChipSaysNameStateAndPlace) {
  // Fifteen syllables, one more than the chip keeps: it shows the first fourteen and an ellipsis.
  Friend codex = busyWith("a", "아주아주아주아주긴이름입니다요");
  codex.provider = SessionProvider::codex;
  OverlayContent strip = content({codex});
  strip.hovered = "a";
  const StripBubbleLine::Line line = lineOf(strip);
  ASSERT_EQ(line.bubbles.size(), 1u);
  // The state is looked up, not written out, so the test follows the current language. The
  // provider stands between the state and the place.
  EXPECT_EQ(line.bubbles[0].text,
            "아주아주아주아주긴이름입니다… · " +
                CorvelState::working().label(Localizer::current(), AppTheme::dessert) +
                " · Codex · 터미널");
  EXPECT_FALSE(line.bubbles[0].attention);
}

TEST(StripBubbleLine, ACrowdedLineCountsTheLaterFriendsOnTheNearestBubble) {
  std::vector<Friend> friends;
  for (int i = 0; i < 5; ++i)
    friends.push_back(waiting(std::string(1, static_cast<char>('a' + i)), "이름이좀긴친구"));
  OverlayContent strip = content(friends);
  const StripBubbleLine::Line line = lineOf(strip);
  ASSERT_FALSE(line.bubbles.empty());
  EXPECT_LT(line.bubbles.size(), 5u);
  EXPECT_EQ(line.bubbles[0].id, "a") << "the earliest keeps its bubble";
  int counted = 0;
  for (const auto& bubble : line.bubbles) counted += bubble.more;
  // Each friend is either shown or counted once: with two bubbles, for example, their counts would
  // have to add up to 3.
  EXPECT_EQ(counted + static_cast<int>(line.bubbles.size()), 5);

  strip.hovered = "e";
  const StripBubbleLine::Line hovered = lineOf(strip);
  int countedNow = 0;
  // The chip does not call for attention and is skipped. The 1 stands for the friend whose bubble
  // it is, so 5 - 1 hovered = 4 remain.
  for (const auto& bubble : hovered.bubbles)
    if (bubble.attention) countedNow += bubble.more + 1;
  EXPECT_EQ(countedNow, 4) << "the hovered friend is counted by nobody";
}

TEST(StripBubbleLine, OnASideBubblesStandBesideTheStripCentredOnTheirAnchors) {
  const OverlayContent strip = content({busyWith("a", "하나"), waiting("b", "둘")},
                                       AppTheme::dessert, StripFixture::leftDock);
  const StripBubbleLine::Line line = lineOf(strip);
  ASSERT_EQ(line.bubbles.size(), 1u);
  const StripBubbleLine::PlacedBubble& bubble = line.bubbles[0];
  // Along a side Dock the line runs downwards, so start is a y position and the height takes the
  // part the width has at the bottom.
  EXPECT_NEAR(bubble.start + bubble.size.height() / 2, bubble.anchor.y, 1e-9);
  const Point centre = StripBubbleLine::centre(bubble, DockEdge::left);
  EXPECT_EQ(centre.x, bubble.anchor.x + bubble.size.width() / 2);
  // The same bubble is placed for the other edge: half its width now goes to the left of the
  // anchor, away from a strip on the right.
  EXPECT_EQ(StripBubbleLine::centre(bubble, DockEdge::right).x,
            bubble.anchor.x - bubble.size.width() / 2);
}

TEST(StripBubbleLine, ThePlainLookMeasuresItsLabels) {
  const OverlayContent strip = content({waiting("b", "둘")}, AppTheme::serious);
  const StripBubbleLine::Line line = lineOf(strip);
  ASSERT_EQ(line.bubbles.size(), 1u);
  EXPECT_EQ(line.bubbles[0].text, "둘 · 승인 필요");
  // Measured as a SeriousLabel, not as a SpeechBubble, so the measuring has to switch together
  // with the wording.
  EXPECT_EQ(line.bubbles[0].size, SeriousLabel::size(line.bubbles[0].text, byteWidths));
}

}  // namespace
