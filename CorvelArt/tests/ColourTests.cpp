/*
 * Checks that desaturating blends a colour towards its luminance by the given amount and leaves
 * its alpha alone.
 */
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Palette/Colour.h"

namespace {

TEST(Colour, DesaturatedBlendsEachChannelWithTheLuminance) {
  // colour, amount, expected
  const std::vector<std::tuple<QColor, double, QColor>> table = {
      {QColor(255, 0, 0), 1, QColor(54, 54, 54)},
      {QColor(0, 255, 0), 1, QColor(182, 182, 182)},
      {QColor(0, 0, 255), 0.5, QColor(9, 9, 137)},
      {QColor(224, 69, 123), 0, QColor(224, 69, 123)},
      {QColor(255, 255, 255), 0.7, QColor(255, 255, 255)},
  };
  // Blue has a luminance of about 18, so at 0.5 its red and green rise from 0 to 9 and blue falls
  // from 255 to 137. One step of tolerance allows for rounding.
  for (const auto& [colour, amount, expected] : table) {
    const QColor result = Colour::desaturated(colour, amount);
    EXPECT_NEAR(result.red(), expected.red(), 1) << colour.name().toStdString() << " " << amount;
    EXPECT_NEAR(result.green(), expected.green(), 1) << colour.name().toStdString();
    EXPECT_NEAR(result.blue(), expected.blue(), 1) << colour.name().toStdString();
  }
}

TEST(Colour, DesaturatedKeepsTheAlpha) {
  const QColor seeThrough = Colour::srgb(0xE0457B, 0.4);
  EXPECT_FLOAT_EQ(Colour::desaturated(seeThrough, 0.7).alphaF(), seeThrough.alphaF());
}

}  // namespace
