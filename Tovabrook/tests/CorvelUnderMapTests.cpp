/*
 * Exercises the band under the map: two shelves of friends, a preview of the strip, a mode switch
 * and a caption. Tests fill the model's store through showSample, then read the band's computed
 * layout, and some also sample pixels of a rendered picture. Clicks, wheel turns and drags are
 * aimed at rectangles taken from that layout, and their effect is read from the model or from a
 * layout fetched afterwards. Rendering off screen and showing on screen differ in scrolling, so
 * tests choose the mode they need.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include "Corvel/OutShelfMore.h"
#include "Corvel/ShelfStyle.h"
#include "UnderMapFixture.h"

namespace {

using Kind = UnderMapLayout::Kind;

// The pointers lead into layout.items, so they hold while that layout lives and is not reassigned.
// Item order is kept, which lets callers take [0] as the first of a kind.
std::vector<const UnderMapLayout::Item*> itemsOf(const UnderMapLayout& layout, Kind kind) {
  std::vector<const UnderMapLayout::Item*> found;
  for (const UnderMapLayout::Item& item : layout.items)
    if (item.kind == kind) found.push_back(&item);
  return found;
}

// The point is in the widget's own coordinates, as layout rectangles are, and is rounded to a
// whole pixel.
void click(QWidget& widget, QPointF at) {
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

TEST(CorvelUnderMap, TheSampleBandDrawsItsShelvesPreviewAndButton) {
  UnderMapFixture fixture;
  fixture.freeze();
  // Three friends are marked out of the strip, so the out shelf should hold three and the preview
  // the remainder.
  std::vector<Friend> friends = SampleCorvel::friends(fixture.base.now, true);
  for (Friend& one : friends)
    one.stripOut =
        one.id == "sample-asleep" || one.id == "sample-done-2" || one.id == "sample-deep";
  std::vector<Friend> past = SampleCorvel::pastFriends(fixture.base.now, true);
  // Twelve more past friends overfill the past shelf: with the samples they make the 14 in its
  // title, while ten are laid out.
  const std::vector<Friend> extras = pastFriends(12, fixture.base.now);
  past.insert(past.end(), extras.begin(), extras.end());
  fixture.model().store().showSample(friends, past);
  QCoreApplication::processEvents();

  const QImage image = fixture.picture("corvel-under-map-samples");
  ASSERT_EQ(image.size(), QSize(778, 141));
  const UnderMapLayout layout = fixture.band->layout();
  // The pixel checks below count on exactly three friends here, since a fourth could cover a point
  // expected to show bare shelf.
  ASSERT_EQ(layout.outShelf.friends.size(), 3U);
  // Shelf colours where no friend, text or border stands.
  EXPECT_TRUE(closeTo(pointColour(image, 300, 50), ShelfStyle::outShelf(), 3));
  EXPECT_TRUE(closeTo(pointColour(image, 150, 58), ShelfStyle::outShelf(), 3));
  EXPECT_TRUE(closeTo(pointColour(image, 338, 40), Qt::white, 3)) << "the gap between them";
  EXPECT_TRUE(closeTo(pointColour(image, 360, 56), ShelfStyle::pastShelf(), 3));
  EXPECT_TRUE(closeTo(pointColour(image, 700, 58), ShelfStyle::pastShelf(), 3));
  // The dashed border at a dash's start, the top edge.
  EXPECT_TRUE(closeTo(pointColour(image, 100, 6.5), ShelfStyle::border(), 40) ||
              closeTo(pointColour(image, 104, 6.5), ShelfStyle::border(), 40));
  // The preview band's dark at its right end, where no friend stands.
  EXPECT_TRUE(closeTo(pointColour(image, 770, 115), ShelfStyle::stripDark(), 3));
  EXPECT_TRUE(closeTo(pointColour(image, 770, 99), ShelfStyle::stripDark(), 3));
  // The all-past button at the past shelf's trailing end: white inside its border.
  const UnderMapLayout::Item* button = layout.find(Kind::allPast);
  ASSERT_NE(button, nullptr);
  EXPECT_NEAR(button->rect.right(), 778 - 8, 0.01);
  // Three units in from the left edge is past the border and still short of the text.
  EXPECT_TRUE(closeTo(pointColour(image, button->rect.left() + 3, button->rect.center().y()),
                      Qt::white, 3));
  EXPECT_EQ(layout.allPastText, "모두 보기 · 14");
  EXPECT_EQ(layout.past.title, "보내 준 친구 · 14");
  EXPECT_EQ(itemsOf(layout, Kind::pastFriend).size(), 10U);
  // Off screen the switch shows what the setting says, and the band does not scroll.
  EXPECT_EQ(layout.segments.selected, 0);
  EXPECT_EQ(itemsOf(layout, Kind::previewFriend).size(), friends.size() - 3);
}

// Nine friends fill the out shelf without a chip. With ten, the chip needs a place too, so eight
// are laid out and 10 - 8 = 2 are left for the overflow. The title still counts all ten.
TEST(CorvelUnderMap, TheOutShelfShowsNineThenEightAndAChipThatOpensTheRest) {
  UnderMapFixture nine;
  nine.model().store().showSample(liveFriends(12, 9), {});
  UnderMapLayout layout = nine.band->layout();
  EXPECT_EQ(itemsOf(layout, Kind::outFriend).size(), 9U);
  EXPECT_EQ(layout.find(Kind::chip), nullptr);

  UnderMapFixture ten;
  ten.model().store().showSample(liveFriends(12, 10), {});
  // The local layout is a copy, so it is fetched again for the second band, and chip must point
  // into this new one.
  layout = ten.band->layout();
  EXPECT_EQ(itemsOf(layout, Kind::outFriend).size(), 8U);
  EXPECT_EQ(layout.out.title, "줄에서 뺀 친구 · 10");
  const UnderMapLayout::Item* chip = layout.find(Kind::chip);
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->tip, "2명 더 보기");
  EXPECT_NEAR(chip->rect.left(), 264, 0.01);
  EXPECT_NEAR(chip->rect.right(), 294, 0.01);
  const QImage image = ten.picture("corvel-under-map-ten-out");
  EXPECT_TRUE(closeTo(pointColour(image, 268, chip->rect.center().y() - 8), Qt::white, 3));

  ten.holder->show();
  click(*ten.band, chip->rect.center());
  ASSERT_NE(ten.band->more(), nullptr);
  const std::vector<Friend>& rest = ten.band->more()->friends();
  // Ids count from zero, so live-0 to live-7 stand on the shelf and the overflow starts at live-8.
  ASSERT_EQ(rest.size(), 2U);
  EXPECT_EQ(rest[0].id, "live-8");
  EXPECT_EQ(rest[1].id, "live-9");
  EXPECT_EQ(ten.band->more()->width(), 302);
  keepWidgetPicture(renderOverWhite(*ten.band->more()), "corvel-under-map-more");

  // A click on a cell selects it and the overflow stays.
  click(*ten.band->more(), ten.band->more()->cellRect(1).center());
  EXPECT_EQ(ten.model().selection(), std::optional<std::string>("live-9"));
  ASSERT_NE(ten.band->more(), nullptr);

  // One put back: nine fit, so the overflow closes.
  ten.model().store().showSample(liveFriends(12, 9), {});
  QCoreApplication::processEvents();
  // processEvents does not deliver deferred deletions outside a running event loop, so they are
  // sent by hand before the overflow is expected to be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ten.band->more(), nullptr);
  ten.holder->hide();
}

TEST(CorvelUnderMap, EmptyShelvesSayEmptyAndTheNarrowestShowOnlyChipAndButton) {
  UnderMapFixture empty;
  empty.model().store().showSample(liveFriends(3, 0), {});
  UnderMapLayout layout = empty.band->layout();
  // With nobody on a shelf the layout carries an empty text, the title still shows its count of 0,
  // and the all-past button is left out.
  EXPECT_TRUE(layout.out.empty.has_value());
  EXPECT_TRUE(layout.past.empty.has_value());
  EXPECT_EQ(layout.find(Kind::allPast), nullptr);
  EXPECT_EQ(layout.out.title, "줄에서 뺀 친구 · 0");
  empty.picture("corvel-under-map-empty");

  // At a width of 120 no friend fits on either shelf, so the chip stands for all three that are
  // out, not for a remainder.
  UnderMapFixture narrow(120);
  narrow.model().store().showSample(liveFriends(4, 3), pastFriends(5, narrow.base.now));
  layout = narrow.band->layout();
  EXPECT_TRUE(itemsOf(layout, Kind::outFriend).empty());
  ASSERT_NE(layout.find(Kind::chip), nullptr);
  EXPECT_EQ(layout.find(Kind::chip)->tip, "3명 더 보기");
  EXPECT_TRUE(itemsOf(layout, Kind::pastFriend).empty());
  EXPECT_NE(layout.find(Kind::allPast), nullptr);
}

TEST(CorvelUnderMap, TheSwitchAndCaptionFollowTheWaitingOnlyMode) {
  // The mode is stored before the model is built, so the first layout already has it on.
  UnderMapFixture fixture(778, nlohmann::json{{"waitingOnlyStrip", true}});
  std::vector<Friend> friends = liveFriends(5, 0);
  // Of five friends, the three working ones drop out of the preview, which leaves 5 - 3 = 2 in
  // both the caption and the items.
  for (int i = 0; i < 3; ++i) friends[static_cast<std::size_t>(i)].state = CorvelState::working();
  fixture.model().store().showSample(friends, {});
  UnderMapLayout layout = fixture.band->layout();
  EXPECT_EQ(layout.segments.selected, 1);
  EXPECT_EQ(layout.captionLines[0], "지금 독 위에 2명 보여요. 일하는 중인 3명은 잠깐 빠졌어요.");
  EXPECT_EQ(itemsOf(layout, Kind::previewFriend).size(), 2U);
  fixture.freeze();
  fixture.picture("corvel-under-map-waiting-only");

  // On screen the first segment turns the mode off.
  fixture.holder->setOffscreenRender(false);
  fixture.holder->show();
  // The click goes where the earlier layout put the first segment, so this relies on the segments
  // keeping their place once the holder is shown.
  click(*fixture.band, itemsOf(layout, Kind::segment)[0]->rect.center());
  EXPECT_FALSE(fixture.model().settings().waitingOnlyStrip());
  // Fetched again, because the earlier copy still describes the mode as on.
  layout = fixture.band->layout();
  EXPECT_EQ(layout.segments.selected, 0);
  EXPECT_EQ(layout.captionLines[0], "지금 독 위에 5명 보여요.");
  fixture.holder->hide();
}

TEST(CorvelUnderMap, TheBandScrollsOnScreenOnly) {
  UnderMapFixture fixture;
  fixture.model().store().showSample(liveFriends(30, 0), {});
  UnderMapLayout layout = fixture.band->layout();
  // Without room to scroll the wheel could move nothing, and the checks below would say little.
  ASSERT_GT(layout.maxScroll(), 0);
  const QPointF inBand = layout.band.center();
  // An angle delta of -120 is one notch of a common wheel, turned towards the user. The pixel
  // delta is left empty, so the band has to work from the angle.
  QWheelEvent wheel(inBand, fixture.band->mapToGlobal(inBand), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(fixture.band, &wheel);
  EXPECT_DOUBLE_EQ(fixture.band->scroll(), 30);
  // The notch moves the first friend from 8 to 8 - 30 = -22, partly or wholly past the band's left
  // edge.
  EXPECT_NEAR(itemsOf(fixture.band->layout(), Kind::previewFriend)[0]->rect.left(), 8 - 30, 0.01);
  // Rendering off screen lays the friends out from the start again, so a picture does not depend
  // on an earlier scroll.
  fixture.holder->setOffscreenRender(true);
  EXPECT_NEAR(itemsOf(fixture.band->layout(), Kind::previewFriend)[0]->rect.left(), 8, 0.01);
}

TEST(CorvelUnderMap, DragsHighlightThePlaceUnderThemAndDropThere) {
  UnderMapFixture fixture(778, nlohmann::json{{"waitingOnlyStrip", true}});
  std::vector<Friend> friends = liveFriends(4, 1);
  // live-2 is in the strip but hidden by the waiting-only mode, which is what makes its drop on
  // the preview below a special case.
  friends[2].state = CorvelState::working();
  fixture.model().store().showSample(friends, {});
  const UnderMapLayout layout = fixture.band->layout();
  const auto text = UnderMapFixture::payload(std::string("live-2"));

  // The drag enters once and then moves from place to place, as Qt delivers it. At each stop the
  // place under it is highlighted, and the one before is checked to have let go on the first move.
  EXPECT_TRUE(fixture.enter(layout.out.box.center(), *text));
  EXPECT_TRUE(fixture.band->overOut());
  fixture.picture("corvel-under-map-drag-over-out");
  EXPECT_TRUE(fixture.moveTo(layout.band.center(), *text));
  EXPECT_FALSE(fixture.band->overOut());
  EXPECT_TRUE(fixture.band->overStrip());
  const QImage ring = fixture.picture("corvel-under-map-drag-over-strip");
  // The ring is drawn outside the band, so the sample lies 1.5 above its top edge.
  EXPECT_TRUE(closeTo(pointColour(ring, 400, layout.band.top() - 1.5), ShelfStyle::ring(), 6));
  EXPECT_TRUE(fixture.moveTo(layout.past.box.center(), *text));
  EXPECT_TRUE(fixture.band->overPast());
  const QImage past = fixture.picture("corvel-under-map-drag-over-past");
  bool targetDash = false;
  // The border is dashed, so a single point could fall in a gap. Scanning twenty units along the
  // top edge needs one hit to pass.
  for (double x = 400; x < 420; x += 1)
    targetDash = targetDash ||
                 closeTo(pointColour(past, x, layout.past.box.top() + 1), ShelfStyle::target(), 30);
  EXPECT_TRUE(targetDash);
  fixture.leave();
  EXPECT_FALSE(fixture.band->overPast());

  // Dropped on the preview, the hidden friend is said to be there already, on the next turn.
  EXPECT_TRUE(fixture.enter(layout.band.center(), *text));
  EXPECT_TRUE(fixture.dropAt(layout.band.center(), *text));
  EXPECT_FALSE(fixture.band->overStrip());
  // The drop is accepted at once, but the model hears of it when events are next processed, so the
  // count goes from 0 to 1 across that call.
  EXPECT_EQ(fixture.model().drops(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(fixture.model().drops(), 1);
  ASSERT_TRUE(fixture.model().toast().has_value());
  EXPECT_EQ(fixture.model().toast()->kind, ToastKind::hint);
  // Between the shelves nothing is taken.
  EXPECT_FALSE(fixture.moveTo(QPointF(338.5, 30), *text));
}

TEST(CorvelUnderMap, ADragWithoutTextIsRefusedAndNeverDropped) {
  UnderMapFixture fixture;
  fixture.model().store().showSample(liveFriends(2, 0), {});
  const UnderMapLayout layout = fixture.band->layout();
  // A payload made from nullopt carries no text, so there is no friend id to read from it.
  const auto other = UnderMapFixture::payload(std::nullopt);
  EXPECT_FALSE(fixture.enter(layout.past.box.center(), *other));
  EXPECT_FALSE(fixture.band->overPast());
  // The drop is sent although the enter was refused, which makes the drop handler turn it down by
  // itself.
  EXPECT_FALSE(fixture.dropAt(layout.past.box.center(), *other));
  // Drops reach the model late, so a wrongly accepted one would show in the count after this call.
  QCoreApplication::processEvents();
  EXPECT_EQ(fixture.model().drops(), 0);
}

TEST(CorvelUnderMap, ShelfFriendsSelectOnClickAndAreNamedForAssistiveTechnology) {
  UnderMapFixture fixture;
  fixture.model().store().showSample(liveFriends(3, 1), pastFriends(2, fixture.base.now));
  fixture.holder->show();
  const UnderMapLayout layout = fixture.band->layout();
  click(*fixture.band, itemsOf(layout, Kind::pastFriend)[0]->rect.center());
  // The past shelf puts past-1 ahead of past-0, so its first item is past-1.
  EXPECT_EQ(fixture.model().selection(), std::optional<std::string>("past-1"));

  QAccessibleInterface* band = QAccessible::queryAccessibleInterface(fixture.band);
  ASSERT_NE(band, nullptr);
  std::vector<std::string> names;
  // The children are compared as one list, so their order counts as well as their names: out
  // shelf, past shelf with its button, switch, caption, then preview. An extra child would fail
  // the test too.
  for (int i = 0; i < band->childCount(); ++i)
    names.push_back(band->child(i)->text(QAccessible::Name).toStdString());
  const std::vector<std::string> expected = {
      "친구0, 줄에서 뺀 친구",
      "지난1, 보내 준 친구",
      "지난0, 보내 준 친구",
      "모두 보기 · 2",
      "모두 보이기",
      "기다리는 친구만",
      "지금 독 위에 2명 보여요. 흐린 친구는 줄에서 뺀 친구예요.",
      "친구1, 독 위 줄",
      "친구2, 독 위 줄"};
  EXPECT_EQ(names, expected);
  fixture.holder->hide();
}

}  // namespace
