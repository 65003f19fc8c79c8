/*
 * Checks the name tag from its measurements up to its pixels: font sizes, ideal width, shortening
 * of the name, pill geometry, movement during a drag, and the painted result. The width tests
 * depend on each other's arithmetic, since the ideal width adds the same padding, dot and spacing
 * that the available text width takes away. Shortening is tested with a made-up measure of 10
 * points a character, so those cases do not depend on installed fonts. The painting tests share
 * one helper that leaves a margin round the tag.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>

#include "ArtImages.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Tags/StripNameTag.h"

namespace {

// Every character 10 points wide, "…" included.
const StripNameTag::TextWidth tenEach = [](std::string_view text) {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Steps over a whole UTF-8 character by its lead byte, so "가" and "…", three bytes each, count
    // as 10 and not 30. The text must start on a character boundary.
    i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    width += 10;
  }
  return width;
};

// Turns points into pixels at 96 to the inch: 7.875 points are 10.5 pixels.
double pixelSize(const QFont& font) { return font.pointSizeF() * 96 / 72; }

TEST(StripNameTag, FontsAreTabledAtThreeScalesAndMadeAfreshAtOthers) {
  const auto& table = StripNameTag::fonts();
  ASSERT_EQ(table.size(), 2u);
  for (const auto& [theme, atScales] : table) {
    ASSERT_EQ(atScales.size(), 3u);
    // Scaling 10.5 by 0.75 would give 7.875, but the size stops at 9. The largest scale is plain
    // multiplication: 10.5 × 1.25 = 13.125.
    EXPECT_DOUBLE_EQ(pixelSize(atScales.at(0.75)), 9);
    EXPECT_DOUBLE_EQ(pixelSize(atScales.at(1.0)), 10.5);
    EXPECT_DOUBLE_EQ(pixelSize(atScales.at(1.25)), 13.125);
  }
  const QFont odd = StripNameTag::font(AppTheme::dessert, 1.1);
  EXPECT_NEAR(pixelSize(odd), 11.55, 1e-9);
  EXPECT_EQ(table.at(AppTheme::dessert).size(), 3u) << "an odd scale never enters the table";
  EXPECT_EQ(table.at(AppTheme::dessert).count(1.1), 0u);
  // The same lower limit holds for a scale outside the table: 5.25 becomes 9.
  EXPECT_DOUBLE_EQ(StripNameTag::fontSize(0.5), 9);
  // The dessert look is rounded and bold; the plain look the default design at semibold.
  EXPECT_EQ(QFontInfo(StripNameTag::font(AppTheme::dessert, 1)).family(), "NanumSquareRound");
  EXPECT_EQ(QFontInfo(StripNameTag::font(AppTheme::serious, 1)).family(), "Noto Sans CJK KR");
  EXPECT_TRUE(StripNameTag::font(AppTheme::serious, 1).bold());
}

TEST(StripNameTag, IdealWidthAddsThePaddingDotSpacingAndFourPoints) {
  for (const double scale : {0.75, 1.0, 1.25, 1.1}) {
    // An empty name leaves only the fixed parts: 8 of padding, 6.5 of dot and 2.5 of spacing make
    // 17, which scale, and 4 points that do not.
    EXPECT_DOUBLE_EQ(StripNameTag::idealWidth("", AppTheme::dessert, scale), 17 * scale + 4)
        << scale;
    const double text = StripNameTag::textWidth("코르벨", AppTheme::serious, scale);
    // The measured width is already rounded up to a whole point.
    EXPECT_EQ(text, std::ceil(text));
    EXPECT_DOUBLE_EQ(StripNameTag::idealWidth("코르벨", AppTheme::serious, scale),
                     text + 8 * scale + 6.5 * scale + 2.5 * scale + 2 + 2);
  }
  // At its ideal width the whole name shows.
  const std::string name = "a rather long session";
  const StripNameTag atIdeal{
      name, CorvelState::working(), StripNameTag::idealWidth(name, AppTheme::dessert, 1),
      64,   AppTheme::dessert,      1};
  EXPECT_EQ(atIdeal.shownText(), name);
  // Of the 21 points added at scale 1, the pill takes back 17 + 2, so the text has 2 points to
  // spare and rounding cannot cut a name at its ideal width.
  EXPECT_DOUBLE_EQ(atIdeal.availableTextWidth(),
                   StripNameTag::textWidth(name, AppTheme::dessert, 1) + 2);
}

TEST(StripNameTag, FitsTheLongestPrefixWithAnEllipsis) {
  struct Case {
    std::string name;
    double width;
    std::string shown;
  };
  // Spaces count while the prefix is chosen and are trimmed afterwards: "  abcdef" in 50 takes
  // four characters and the ellipsis, then loses two spaces, although "abcd…" would fit too. A
  // width below zero cuts even the empty name, because 0 is more than -1.
  const std::vector<Case> cases{
      {"abcdef", 60, "abcdef"},                              // exactly the width: whole
      {"abcdef", 59, "abcd…"},                               // 4 letters and the ellipsis in 50
      {"abcdef", 20, "a…"},        {"ab cdef", 40, "ab…"},   // the prefix "ab " loses its space
      {"ab\tcdef", 40, "ab…"},     {"  abcdef", 50, "ab…"},  // a cut name loses its leading spaces
      {"  ab", 40, "  ab"},                                  // a fitting one keeps them
      {"가나다라마", 39, "가나…"}, {"abcdef", 9, "…"},       // nothing fits
      {"abcdef", -30, "…"},        {"", -1, "…"},           {"", 0, ""},
      {"ab\ncd", 40, "ab\n…"},  // line breaks are not trimmed
  };
  for (const Case& c : cases)
    EXPECT_EQ(StripNameTag::fit(c.name, c.width, tenEach), c.shown) << c.name << " in " << c.width;
}

TEST(StripNameTag, TheTextWidthIsWhatThePillLeavesOfItsWidth) {
  const StripNameTag tag{"x", CorvelState::done(), 100, 64, AppTheme::dessert, 1.25};
  // This comes to 100 - 10 - 8.125 - 3.125 - 2 = 76.75. The height scales as well, from 16 to 20.
  EXPECT_DOUBLE_EQ(tag.availableTextWidth(), 100 - 2 * (4 * 1.25) - 6.5 * 1.25 - 2.5 * 1.25 - 2);
  EXPECT_EQ(tag.size(), QSizeF(100, 20));
  // With 5 - 17 - 2 = -14 points left for text, the ellipsis is still shown, and the size stays
  // the 5 points asked for even though the pill is wider.
  const StripNameTag tiny{"abcdef", CorvelState::done(), 5, 64, AppTheme::serious, 1};
  EXPECT_EQ(tiny.shownText(), "…");
  EXPECT_EQ(tiny.size(), QSizeF(5, 16));
  // Dot, padding and the ellipsis, overflowing the frame evenly on both sides.
  const QRectF pill = tiny.pillRect();
  EXPECT_DOUBLE_EQ(pill.width(), 17 + StripNameTag::textWidth("…", AppTheme::serious, 1));
  EXPECT_DOUBLE_EQ(pill.center().x(), 2.5);
  // A negative width is reported as zero, while the height stays.
  EXPECT_EQ((StripNameTag{"a", CorvelState::done(), -20, 64, AppTheme::serious, 1}.size()),
            QSizeF(0, 16));
}

TEST(StripNameTag, OnlyTheDessertPillBobsWithADrag) {
  CorvelDragState drag(10, false);
  // Sets the pose directly, so the expected movement is one known number. Negative is up.
  drag.fixed = DragPose{.carried = true, .rise = 5, .bob = -3};
  const ArtEnvironment carried{.dragState = drag};
  const ArtEnvironment still{};
  const StripNameTag dessert{"web", CorvelState::working(), 80, 70, AppTheme::dessert, 1};
  const StripNameTag plain{"web", CorvelState::working(), 80, 70, AppTheme::serious, 1};
  EXPECT_DOUBLE_EQ(dessert.drop(carried, 11), -4);
  EXPECT_DOUBLE_EQ(plain.drop(carried, 11), 0);
  EXPECT_DOUBLE_EQ(dessert.drop(still, 11), 0);
  // Once the landing has settled the pose is at rest again.
  CorvelDragState landed(10, false);
  landed.droppedAt = 11;
  EXPECT_DOUBLE_EQ(dessert.drop({.dragState = landed}, 20), 0);

  // A moving pill asks to be drawn again one frame interval after the time given; a pill that does
  // not move asks for nothing, so it causes no repainting.
  EXPECT_DOUBLE_EQ(*dessert.nextUpdate(carried, 11, 1.0 / 60), 11 + 1.0 / 60);
  EXPECT_EQ(dessert.nextUpdate(still, 11, 1.0 / 60), std::nullopt);
  EXPECT_EQ(plain.nextUpdate(carried, 11, 1.0 / 60), std::nullopt);
}

QImage painted(const StripNameTag& tag, const ArtEnvironment& environment = {}) {
  // The 10 points on each side keep a lifted or overflowing pill inside the picture. Callers must
  // add them to tag coordinates.
  QImage image = transparentImage(static_cast<int>(tag.size().width()) + 20,
                                  static_cast<int>(tag.size().height()) + 20, 2);
  QPainter painter(&image);
  tag.paint(painter, QPointF(10, 10), 11, environment);
  // Ends the painting first, so that no painter is still active on the image when it is returned.
  painter.end();
  return image;
}

// How many device pixels of the picture are within a few steps of the colour.
int pixelsNear(const QImage& image, const QColor& colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (near(image.pixelColor(x, y), colour, tolerance)) ++count;
  return count;
}

TEST(StripNameTag, PaintsBothLooks) {
  const StripNameTag plain{
      "코르벨 세션 이름이 길어요", CorvelState::working(), 90, 64, AppTheme::serious, 1};
  const StripNameTag dessert{
      "코르벨 세션 이름이 길어요", CorvelState::trouble("x"), 90, 64, AppTheme::dessert, 1};
  const QImage plainImage = painted(plain);
  const QImage dessertImage = painted(dessert);
  keepPicture(plainImage, "strip-name-tag-plain");
  keepPicture(dessertImage, "strip-name-tag-dessert");
  keepPicture(painted({"web", CorvelState::done(), 120, 64, AppTheme::dessert, 1.25}),
              "strip-name-tag-dessert-wide");
  // At 90 points wide the text gets 90 - 17 - 2 = 71, too little for this name, so the painted
  // pill is a shortened one.
  EXPECT_NE(plain.shownText().find("…"), std::string::npos);

  const QRectF pill = plain.pillRect();
  const auto at = [](const QImage& image, double x, double y) {
    return meanPremultiplied(image, static_cast<int>(x) + 10, static_cast<int>(y) + 10);
  };
  // The plain pill: white inside a grey border, its text in #1F2328, the dot without a ring.
  EXPECT_TRUE(near(at(plainImage, pill.left() + 8, 2), QColor(Qt::white), 2));
  EXPECT_TRUE(near(at(plainImage, pill.center().x(), 0), opaque(SeriousPalette::borderHex), 30));
  // Counts pixels over the whole picture because where the strokes of the letters fall depends on
  // the font.
  EXPECT_GT(pixelsNear(plainImage, opaque(SeriousPalette::textHex), 4), 20);
  EXPECT_EQ(pixelsNear(plainImage, Palette::ink(), 4), 0);
  // The dot's centre is the left padding of 4 plus half of 6.5, at half the height of 16.
  EXPECT_TRUE(near(at(plainImage, pill.left() + 4 + 3.25, 8), Palette::dot(plain.state), 8));
  // The dessert pill: cream inside an ink border, ink text.
  const QRectF dessertPill = dessert.pillRect();
  EXPECT_TRUE(near(at(dessertImage, dessertPill.left() + 8, 2.5), Palette::tagBackground(), 2));
  EXPECT_TRUE(near(at(dessertImage, dessertPill.center().x(), 0), Palette::ink(), 40));
  EXPECT_GT(pixelsNear(dessertImage, Palette::ink(), 4), 40);
}

TEST(StripNameTag, ACarriedDessertPillIsDrawnWhereItBobs) {
  CorvelDragState drag(10, false);
  drag.fixed = DragPose{.carried = true, .rise = 5, .bob = -3};
  const StripNameTag dessert{"web", CorvelState::working(), 80, 70, AppTheme::dessert, 1};
  const QImage rest = painted(dessert);
  const QImage carried = painted(dessert, {.dragState = drag});
  // 4 points up: the row that was the bottom border is 4 points higher.
  const int x = 10 + static_cast<int>(dessert.pillRect().center().x());
  // Row 15 is the last of a pill 16 points high, and 15 - 4 = 11. The alpha check shows that the
  // pill has left its old place.
  EXPECT_TRUE(near(meanPremultiplied(rest, x, 10 + 15), Palette::ink(), 40));
  EXPECT_TRUE(near(meanPremultiplied(carried, x, 10 + 11), Palette::ink(), 40));
  EXPECT_EQ(meanPremultiplied(carried, x, 10 + 15).alpha(), 0);
}

}  // namespace
