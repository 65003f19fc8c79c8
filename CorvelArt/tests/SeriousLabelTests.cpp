/*
 * Checks a pill label's size, its count and spoken text, and its painted colours. The size test
 * passes in its own text measure, so its arithmetic does not depend on the fonts installed, while
 * the painting test uses the label's own size through painted(). Probe positions there are offsets
 * within the label plus the margin.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Tiles/SeriousLabel.h"

namespace {

constexpr int margin = 10;

// The margin has to exceed the count's overhang of 6 beyond the pill's right and top edges, or the
// count would be cut off; 10 leaves 4 to spare.
QImage painted(const SeriousLabel& label) {
  const QSizeF size = label.size();
  QImage image = transparentImage(static_cast<int>(size.width()) + 2 * margin,
                                  static_cast<int>(size.height()) + 2 * margin, 2);
  QPainter painter(&image);
  label.paint(painter, QPointF(margin, margin), Localizer::korean());
  painter.end();
  return image;
}

TEST(SeriousLabel, SizeAddsThirtyAndEightToTheRoundedUpText) {
  const TextMeasure measure = [](std::string_view text, const QFont& font) {
    EXPECT_EQ(text, "세션");
    EXPECT_DOUBLE_EQ(font.pointSizeF() * 96 / 72, 12);
    EXPECT_TRUE(font.bold());
    return QSizeF(41.2, 14.3);
  };
  // 41.2 rounds up to 42 and gains 30 for 72; 14.3 rounds up to 15 and gains 8 for 23. The whole
  // 40 and 14 below are not rounded further.
  EXPECT_EQ(SeriousLabel::size("세션", measure), QSizeF(72, 23));
  const TextMeasure whole = [](std::string_view, const QFont&) { return QSizeF(40, 14); };
  EXPECT_EQ(SeriousLabel::size("x", whole), QSizeF(70, 22));
  // The count never enlarges the pill.
  EXPECT_EQ((SeriousLabel{"x", CorvelState::done(), 9}.size(whole)), QSizeF(70, 22));
}

TEST(SeriousLabel, ACountOfOneOrMoreShowsAndIsSpoken) {
  const Localizer korean = Localizer::korean();
  struct Case {
    std::int64_t more;
    std::string count;
    std::string label;
  };
  // Zero and negative counts give no text, an empty rectangle and a spoken label without a suffix.
  // Large counts are not capped: 120 stays +120.
  const std::vector<Case> cases{{0, "", "빌드 확인"},
                                {-2, "", "빌드 확인"},
                                {1, "+1", "빌드 확인, +1"},
                                {3, "+3", "빌드 확인, +3"},
                                {120, "+120", "빌드 확인, +120"}};
  for (const Case& c : cases) {
    const SeriousLabel label{"빌드 확인", CorvelState::working(), c.more};
    EXPECT_EQ(label.countText(korean), c.count) << c.more;
    EXPECT_EQ(label.accessibilityLabel(), c.label) << c.more;
    EXPECT_EQ(label.countRect(korean).isEmpty(), c.count.empty()) << c.more;
  }
  // A text with a format's marks in it is never a format.
  EXPECT_EQ((SeriousLabel{"%@ %lld", CorvelState::working(), 2}.accessibilityLabel()),
            "%@ %lld, +2");
}

TEST(SeriousLabel, PaintsADarkPillWithTheDotAndAnOverhangingCount) {
  const SeriousLabel plain{"빌드 확인", CorvelState::needsAttention(AttentionKind::approval, "?"),
                           0};
  const QImage image = painted(plain);
  keepPicture(image, "serious-label");
  const QSizeF size = plain.size();
  const QColor pill = opaque(SeriousPalette::labelHex);
  // Three points in from the left is bare pill before the dot, and twelve in at mid-height is the
  // dot itself. The last probe lies above and right of the pill, where a count would overhang, and
  // must be clear.
  EXPECT_TRUE(near(meanPremultiplied(image, margin + 3, margin + 11), pill, 2));
  EXPECT_TRUE(
      near(meanPremultiplied(image, margin + 12, static_cast<int>(margin + size.height() / 2)),
           Palette::dot(plain.state), 12));
  EXPECT_EQ(
      meanPremultiplied(image, margin + static_cast<int>(size.width()) + 2, margin - 3).alpha(), 0);

  const SeriousLabel counted{"빌드 확인", CorvelState::working(), 3};
  const QImage withCount = painted(counted);
  keepPicture(withCount, "serious-label-count");
  const QRectF count = counted.countRect(Localizer::korean());
  EXPECT_DOUBLE_EQ(count.right(), counted.size().width() + 6);
  EXPECT_DOUBLE_EQ(count.top(), -6);
  // The count's capsule, at its left end where there is no text.
  EXPECT_TRUE(near(meanPremultiplied(withCount, margin + static_cast<int>(count.left()) + 2,
                                     margin + static_cast<int>(count.center().y())),
                   opaque(SeriousPalette::secondaryHex), 10));
}

}  // namespace
