/*
 * Checks the still frames made for the marketing animations: which friends are carried, when the
 * pointer appears, and how the done sequence is built. Every test starts from a fresh sample model
 * and passes its friends, or the model itself, to the frame functions. The results are then
 * compared by id, by layout rectangle or by pixel.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Model/AppModel.h"
#include "Palette/Palette.h"
#include "Picture/OffscreenImage.h"
#include "Render/Marketing.h"
#include "Render/MarketingFrames.h"
#include "Render/SheetPicture.h"
#include "WidgetPictures.h"

namespace {

const Instant now{1'797'230'000};

std::vector<std::string> idsOf(const std::vector<Friend>& friends) {
  std::vector<std::string> ids;
  for (const Friend& one : friends) ids.push_back(one.id);
  return ids;
}

TEST(MarketingFrames, CarryTheFourChosenFriendsInTheirOrderSkippingMissingOnes) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  const std::vector<Friend>& friends = sample->model().store().friends.value();
  EXPECT_EQ(idsOf(Marketing::dragFriends(friends)),
            (std::vector<std::string>{"sample-working-1", "sample-answer", "sample-done-1",
                                      "sample-drowsy"}));
  // A copy, so that erasing a friend leaves the sample's store as it was.
  std::vector<Friend> fewer = friends;
  // With the second choice gone the other three keep their order and no substitute takes its
  // place.
  std::erase_if(fewer, [](const Friend& one) { return one.id == "sample-answer"; });
  EXPECT_EQ(idsOf(Marketing::dragFriends(fewer)),
            (std::vector<std::string>{"sample-working-1", "sample-done-1", "sample-drowsy"}));
}

TEST(MarketingFrames, PutThePointerOnTheThirdFriendOnlyWhenThereIsOne) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  const std::vector<Friend> chosen =
      Marketing::dragFriends(sample->model().store().friends.value());
  const DragFrameState carried = Marketing::dragFrameState(20);
  const SheetItem full = Marketing::dragFrame(chosen, carried);
  EXPECT_TRUE(full.rectOf("pointer"));
  EXPECT_EQ(full.size(), QSizeF(560, 232));

  // Two friends leave no third one to point at, so the frame must come without a pointer instead
  // of reading past the list.
  const std::vector<Friend> two(chosen.begin(), chosen.begin() + 2);
  const SheetItem short_ = Marketing::dragFrame(two, carried);
  EXPECT_FALSE(short_.rectOf("pointer"));
  const std::optional<QImage> image =
      OffscreenImage::of(SheetPicture{short_}, 1.3, {.frozenTime = carried.time});
  ASSERT_TRUE(image);
  // At scale 1.3 the 560 by 232 frame becomes 728 by 301.6, and the height ends up as 302 whole
  // pixels.
  EXPECT_EQ(image->size(), QSize(728, 302));
  keepWidgetPicture(*image, "marketing-drag-two-friends");
}

TEST(MarketingFrames, ShowTheFriendOnItsDoneTileWithoutChangingTheModel) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  // Held by value: a reference into the store would change along with it and the comparison after
  // doneFrames() would prove nothing.
  const std::vector<Friend> before = model.store().friends.value();
  const std::vector<QImage> frames = Marketing::doneFrames(model, now);
  EXPECT_EQ(model.store().friends.value(), before);
  // This stops the test on a wrong count, because the indices up to 113 below rely on it.
  ASSERT_EQ(frames.size(), 114u);
  for (const QImage& frame : frames) EXPECT_EQ(frame.size(), QSize(720, 600));
  keepWidgetPicture(frames[47], "marketing-done-47");
  keepWidgetPicture(frames[48], "marketing-done-48");
  // The first and last frames and the pair 47 and 48 show the done tile's colour in their corner,
  // so the ground stays the same where the picture changes.
  for (const int w : {0, 47, 48, 113})
    EXPECT_TRUE(closeTo(pointColour(frames[static_cast<std::size_t>(w)], 4, 4),
                        Palette::tile(CorvelState::done()), 1))
        << w;
  EXPECT_NE(frames[47], frames[48]);
}

}  // namespace
