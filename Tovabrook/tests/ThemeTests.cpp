/*
 * Pins the colours and fonts of the two looks. Shared colours are compared with the art palette
 * and theme fonts with the ArtFonts call they must equal, so a change on one side alone shows up
 * here.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>

#include "Palette/Palette.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace {

using ArtFonts::Design;
using ArtFonts::Weight;

TEST(Theme, SharesTheArtPalettesColoursAndHasItsOwnOpaqueOnes) {
  // Comparing addresses shows that both names return the same object, not merely an equal colour.
  EXPECT_EQ(&Theme::ink(), &Palette::ink());
  EXPECT_EQ(&Theme::accent(), &Palette::accent());
  EXPECT_EQ(&Theme::attention(), &Palette::needYellow());
  EXPECT_EQ(Theme::paper(), QColor(255, 250, 246));
  EXPECT_EQ(Theme::paperDeep(), QColor(251, 238, 242));
  EXPECT_EQ(Theme::danger(), QColor(179, 38, 30));
  // rgb() leaves the alpha out, so that is checked on its own, with a tolerance because QColor
  // stores it in 16 bits and cannot hold 0.5 exactly.
  EXPECT_EQ(secondaryForeground().rgb(), QColor(Qt::black).rgb());
  EXPECT_NEAR(secondaryForeground().alphaF(), 0.5, 1e-4);
}

TEST(ThemeFont, DessertIsRoundedAndThePlainLookTurnsOnlyHeavyIntoSemibold) {
  const std::vector<Weight> weights = {Weight::ultraLight, Weight::thin,   Weight::light,
                                       Weight::regular,    Weight::medium, Weight::semibold,
                                       Weight::bold,       Weight::heavy,  Weight::black};
  for (const Weight weight : weights) {
    EXPECT_EQ(themeFace(AppTheme::dessert, weight), (ThemeFace{Design::rounded, weight}));
    // Heavy alone is replaced; black, though heavier still, stays black.
    const Weight plain = weight == Weight::heavy ? Weight::semibold : weight;
    EXPECT_EQ(themeFace(AppTheme::serious, weight), (ThemeFace{Design::standard, plain}));
  }
  for (const double size : {9.0, 13.0, 28.0}) {
    EXPECT_EQ(themeFont(AppTheme::serious, size, Weight::heavy),
              ArtFonts::font(Design::standard, Weight::semibold, size));
    EXPECT_EQ(themeFont(AppTheme::dessert, size, Weight::heavy),
              ArtFonts::font(Design::rounded, Weight::heavy, size));
  }
  // QFontInfo reports the font Qt really found, so this fails when the family is not available and
  // another takes its place.
  EXPECT_EQ(QFontInfo(themeFont(AppTheme::dessert, 13, Weight::heavy)).family(),
            "NanumSquareRound");
}

TEST(ThemeFont, TextStylesAreTheDefaultDesignAtTheirSizes) {
  EXPECT_EQ(pointSize(TextStyle::body), 13);
  EXPECT_EQ(pointSize(TextStyle::callout), 12);
  EXPECT_EQ(pointSize(TextStyle::caption), 10);
  EXPECT_EQ(textStyleFont(TextStyle::caption),
            ArtFonts::font(Design::standard, Weight::regular, 10));
  EXPECT_EQ(textStyleFont(TextStyle::callout, Weight::bold),
            ArtFonts::font(Design::standard, Weight::bold, 12));
}

}  // namespace
