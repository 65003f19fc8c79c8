/*
 * Draws capsule-shaped buttons into images at 2 device pixels a point and checks their colours,
 * label position, size and click area. The pressed tests take one picture at rest and one held
 * down, find the label's first row in both and compare the two. The layout tests put a button in a
 * container wider than it needs, where the normal size must stretch and the mini size must not.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "Style/PillButton.h"
#include "Style/Theme.h"
#include "Text/ArtFonts.h"
#include "WidgetPictures.h"

namespace {

const QColor fill(120, 200, 160);

// A button 180 points wide and as tall as it asks to be. The tests probe fixed points on it: x =
// 18 is fill to the left of the label, and x = 90 is the middle of the top and bottom edges.
struct Pill {
  PillButton button;
  Pill(bool prominent, const QString& text = "확인하기") : button(text, fill, prominent) {
    useLightLook();
    button.resize(180, button.sizeHint().height());
  }
};

// The first row (device pixels) that holds a pixel of the label's colour between the paddings.
std::optional<int> firstLabelRow(const QImage& image, const QColor& label) {
  // The scan starts below the top padding and stays 30 points from either side, so that an ink
  // outline is not taken for an ink label. For a 180-point button at ratio 2 it covers columns 60
  // to 299 of 360.
  const int n = static_cast<int>(image.devicePixelRatio());
  for (int y = PillButton::verticalPadding * n; y < image.height(); ++y)
    for (int x = 30 * n; x < image.width() - 30 * n; ++x)
      if (closeTo(image.pixelColor(x, y), label, 30)) return y;
  return std::nullopt;
}

TEST(PillButton, ProminentIsAccentAndPlainIsItsFillBothInkOutlined) {
  Pill prominent(true), plain(false);
  const QImage accent = renderOverWhite(prominent.button, 2);
  const QImage filled = renderOverWhite(plain.button, 2);
  keepWidgetPicture(accent, "pill-prominent");
  keepWidgetPicture(filled, "pill-plain");
  // Both buttons carry the same text, so one height serves for both pictures.
  const double middle = prominent.button.height() / 2.0;
  EXPECT_TRUE(closeTo(pointColour(accent, 18, middle), Theme::accent()));
  EXPECT_TRUE(closeTo(pointColour(filled, 18, middle), fill));
  for (const QImage* image : {&accent, &filled}) {
    EXPECT_TRUE(closeTo(pointColour(*image, 90, 1), Theme::ink())) << "top edge";
    EXPECT_TRUE(closeTo(pointColour(*image, 90, prominent.button.height() - 2), Theme::ink()))
        << "bottom edge";
    EXPECT_EQ(pointColour(*image, 0, 0), QColor(Qt::white)) << "outside the capsule";
  }
  EXPECT_TRUE(firstLabelRow(accent, Qt::white)) << "white label";
  EXPECT_TRUE(firstLabelRow(filled, Theme::ink())) << "ink label";
}

TEST(PillButton, DisabledIsFadedTo45PerCentAndPressedDropsBy1Point5) {
  Pill disabled(true);
  disabled.button.setEnabled(false);
  const QImage faded = renderOverWhite(disabled.button, 2);
  keepWidgetPicture(faded, "pill-disabled");
  // Fading mixes each channel with the white behind it: an accent red of 224 gives 0.45 × 224 +
  // 0.55 × 255 = 241. The tolerance of 3 takes up rounding.
  EXPECT_TRUE(
      closeTo(pointColour(faded, 18, disabled.button.height() / 2.0), QColor(241, 171, 196), 3));

  Pill pressed(true);
  const std::optional<int> resting = firstLabelRow(renderOverWhite(pressed.button, 2), Qt::white);
  pressed.button.setDown(true);
  const QImage down = renderOverWhite(pressed.button, 2);
  keepWidgetPicture(down, "pill-pressed");
  const std::optional<int> lowered = firstLabelRow(down, Qt::white);
  // Both rows must be found before they are dereferenced below.
  ASSERT_TRUE(resting && lowered);
  EXPECT_EQ(*lowered - *resting, 3) << "1.5 points at 2 device pixels a point";
}

TEST(PillButton, HasTheRoundedHeavyLabelInEveryLookAndWidensToItsContainer) {
  Pill pill(false);
  EXPECT_EQ(pill.button.font(),
            ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, 13));
  const QFontMetricsF metrics(pill.button.font());
  // The text's width is fractional and the hint is in whole points, hence the tolerance of 1.
  EXPECT_NEAR(pill.button.minimumSizeHint().width(),
              metrics.horizontalAdvance("확인하기") + 2 * PillButton::horizontalPadding, 1);
  EXPECT_NEAR(pill.button.minimumSizeHint().height(),
              metrics.height() + 2 * PillButton::verticalPadding, 1);

  QWidget container;
  auto* row = new QHBoxLayout(&container);
  row->setContentsMargins(0, 0, 0, 0);
  auto* wide = new PillButton("확인", fill, true);
  row->addWidget(wide);
  container.resize(320, 60);
  // The container is not shown, so the layout has to be activated by hand before the button gets
  // its width.
  row->activate();
  EXPECT_EQ(wide->width(), 320);
}

TEST(PillButton, OnlyTheCapsuleTakesClicks) {
  Pill pill(true);
  QSignalSpy clicks(&pill.button, &QAbstractButton::clicked);
  // The point lies inside the widget's rectangle, so a button that tested only its bounds would
  // count this click.
  QTest::mouseClick(&pill.button, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(clicks.count(), 0) << "a corner outside the curve";
  QTest::mouseClick(&pill.button, Qt::LeftButton, {}, pill.button.rect().center());
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace

namespace {

TEST(PillButton, TheMiniSizeKeepsItsIdealSizeAndDropsByOnePoint) {
  useLightLook();
  PillButton mini("깨우기", Theme::paper(), true, PillButton::mini);
  EXPECT_EQ(mini.font(), ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, 11));
  const QFontMetricsF metrics(mini.font());
  // The mini size pads its text by 8 points at each side and 4 above and below.
  EXPECT_NEAR(mini.sizeHint().width(), metrics.horizontalAdvance("깨우기") + 2 * 8, 1);
  EXPECT_NEAR(mini.sizeHint().height(), metrics.height() + 2 * 4, 1);

  QWidget container;
  auto* row = new QHBoxLayout(&container);
  row->setContentsMargins(0, 0, 0, 0);
  auto* kept = new PillButton("깨우기", Theme::paper(), false, PillButton::mini);
  row->addWidget(kept);
  container.resize(320, 60);
  row->activate();
  EXPECT_EQ(kept->width(), kept->sizeHint().width());

  // No layout holds this button, so it needs its ideal size before it is drawn.
  mini.resize(mini.sizeHint());
  const QImage resting = renderOverWhite(mini, 2);
  mini.setDown(true);
  const QImage down = renderOverWhite(mini, 2);
  keepWidgetPicture(down, "pill-mini-pressed");
  // The white label's first row, inside the outline.
  const auto labelTop = [](const QImage& image) {
    // Narrower margins than firstLabelRow's, to suit the smaller button: 2 points from the top and
    // 10 from each side at ratio 2.
    for (int y = 4; y < image.height(); ++y)
      for (int x = 20; x < image.width() - 20; ++x)
        if (closeTo(image.pixelColor(x, y), Qt::white, 30)) return y;
    return -1;
  };
  // Only the resting picture needs this check. A label missing from the pressed one gives -1, so
  // the difference turns negative and the next line fails.
  ASSERT_GE(labelTop(resting), 0);
  EXPECT_EQ(labelTop(down) - labelTop(resting), 2) << "1 point at 2 device pixels a point";
}

}  // namespace
