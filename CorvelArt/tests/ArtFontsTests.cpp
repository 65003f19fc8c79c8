/*
 * Checks the choice of fonts at two levels: the table from design and weight to a face, which
 * needs no fonts, and the fonts Qt really finds on this machine. The second kind asks QFontInfo or
 * measures and draws text, so it depends on installed packages, and the failure messages name the
 * one to install. A failure there can mean a missing package and not a change in the code.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

using ArtFonts::Design;
using ArtFonts::Face;
using ArtFonts::Weight;

TEST(ArtFonts, EachWeightMapsToAnInstalledFace) {
  struct Case {
    Weight weight;
    Face rounded;
    Face standard;
  };
  // The rounded design has four faces and the standard one two, so weights without a face of their
  // own share a neighbour's. Medium goes down to regular and semibold up to bold, while heavy and
  // black are extra bold when rounded but bold otherwise.
  const std::vector<Case> cases = {
      {Weight::ultraLight, Face::light, Face::regular},
      {Weight::thin, Face::light, Face::regular},
      {Weight::light, Face::light, Face::regular},
      {Weight::regular, Face::regular, Face::regular},
      {Weight::medium, Face::regular, Face::regular},
      {Weight::semibold, Face::bold, Face::bold},
      {Weight::bold, Face::bold, Face::bold},
      {Weight::heavy, Face::extraBold, Face::bold},
      {Weight::black, Face::extraBold, Face::bold},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArtFonts::face(Design::rounded, c.weight), c.rounded);
    EXPECT_EQ(ArtFonts::face(Design::standard, c.weight), c.standard);
    // The monospaced design has no column because it follows the standard one.
    EXPECT_EQ(ArtFonts::face(Design::monospaced, c.weight), c.standard);
  }
}

TEST(ArtFonts, SizesAreLogicalPixelsAndFamiliesResolveToThemselves) {
  struct Case {
    Design design;
    Weight weight;
    const char* family;
    const char* package;
  };
  const std::vector<Case> cases = {
      {Design::rounded, Weight::regular, "NanumSquareRound", "fonts-nanum"},
      {Design::rounded, Weight::bold, "NanumSquareRound", "fonts-nanum"},
      {Design::rounded, Weight::light, "NanumSquareRound", "fonts-nanum-extra"},
      {Design::rounded, Weight::black, "NanumSquareRound", "fonts-nanum-extra"},
      {Design::standard, Weight::regular, "Noto Sans CJK KR", "fonts-noto-cjk"},
      {Design::standard, Weight::bold, "Noto Sans CJK KR", "fonts-noto-cjk"},
      {Design::monospaced, Weight::regular, "Noto Sans Mono CJK KR", "fonts-noto-cjk"},
      {Design::monospaced, Weight::heavy, "Noto Sans Mono CJK KR", "fonts-noto-cjk"},
  };
  for (const Case& c : cases) {
    // QFontInfo describes the font that was matched, not the one requested, so a silent substitute
    // shows up as another family name.
    const QFontInfo info(ArtFonts::font(c.design, c.weight, 13));
    EXPECT_EQ(info.family().toStdString(), c.family) << "install the Debian package " << c.package;
    EXPECT_EQ(info.pixelSize(), 13) << c.family;
  }
  // Without hinting, glyph outlines are not fitted to the pixel grid, which keeps letter shapes
  // and spacing steady across scales.
  EXPECT_EQ(ArtFonts::font(Design::rounded, Weight::regular, 13).hintingPreference(),
            QFont::PreferNoHinting);
}

TEST(ArtFonts, TheHeaviestRoundedFaceIsTheExtraBoldOne) {
  // The family name is the same for all rounded faces, so a missing extra bold would pass a check
  // of the family. The matched weight tells them apart.
  const QFontInfo info(ArtFonts::font(Design::rounded, Weight::black, 20));
  EXPECT_EQ(info.weight(), QFont::ExtraBold) << "install the Debian package fonts-nanum-extra";
  EXPECT_EQ(QFontInfo(ArtFonts::font(Design::rounded, Weight::light, 20)).weight(), QFont::Light)
      << "install the Debian package fonts-nanum-extra";
}

TEST(ArtFonts, TheMonospacedFaceGivesEveryLetterOneWidth) {
  const QFontMetricsF metrics(ArtFonts::font(Design::monospaced, Weight::regular, 11));
  // i and W are among the narrowest and widest letters of a proportional font, so equal advances
  // show that the matched font is fixed in width.
  EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));
  EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("~/code/a"), metrics.horizontalAdvance("~/code/W"));
}

TEST(ArtFonts, EmojiDrawInColourInEveryDesign) {
  for (const Design design : {Design::rounded, Design::standard, Design::monospaced}) {
    const QFont font = ArtFonts::font(design, Weight::bold, 40);
    // The emoji family comes last, so letters and digits are looked up in the text families first
    // and emoji are reached by fallback.
    EXPECT_EQ(font.families().back().toStdString(), ArtFonts::emojiFamily)
        << "install the Debian package fonts-noto-color-emoji";
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTextLine(painter, "🍮🚀", font, Qt::black, QRectF(0, 0, 120, 60), Qt::AlignCenter);
    painter.end();
    int coloured = 0;
    // The text is black on white, which has no saturation of its own, so strongly coloured pixels
    // come from colour glyphs. An outline glyph or an empty box would leave the count near zero.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).hsvSaturation() > 80) ++coloured;
    // The image has 7200 pixels, so 200 is under 3 % of it: enough to prove colour without
    // depending on the exact emoji artwork.
    EXPECT_GT(coloured, 200) << "install the Debian package fonts-noto-color-emoji";
  }
}

}  // namespace
