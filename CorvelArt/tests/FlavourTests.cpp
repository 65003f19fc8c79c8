/*
 * Checks the colour tables that give desserts their flavours. Each drawn character's art supplies
 * its pieces, skin colour and tables; a CharacterPalette built from a variant number and those
 * tables turns one colour into another. The helpers repeat that path for every piece and for the
 * face, and the tests compare the results across variants 0 to 4. Pieces are named by their index
 * in the art's list, so reordering an art's pieces means updating the indexes here.
 */
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Characters/CharacterArtwork.h"
#include "Characters/CharacterID.h"
#include "Palette/CharacterPalette.h"

namespace {

// An empty value means that the piece has no fill or no line, which differs from having a black
// one.
struct Painted {
  std::optional<std::uint32_t> fill;
  std::optional<std::uint32_t> line;
};

// The colours each piece is painted in for a variant, as the painter picks them.
std::vector<Painted> painted(CharacterID id, std::int64_t variant) {
  // The result keeps the order of the art's pieces, so index i here and in `pieces(false, 0)` is
  // the same piece.
  const CharacterArt& art = CharacterArtwork::art(id);
  const CharacterPalette palette(variant, art.flavors());
  std::vector<Painted> made;
  for (const CharacterPiece& piece : art.pieces(false, 0)) {
    const auto colour = [&](std::optional<std::uint32_t> hex) -> std::optional<std::uint32_t> {
      if (!hex) return std::nullopt;
      // Only pieces marked as rotating go through the palette; the others keep their hex value in
      // every variant.
      return piece.rotates ? palette.body(*hex) : *hex;
    };
    made.push_back({colour(piece.fill), colour(piece.line)});
  }
  return made;
}

std::uint32_t faceSkin(CharacterID id, std::int64_t variant) {
  const CharacterArt& art = CharacterArtwork::art(id);
  return CharacterPalette(variant, art.flavors()).body(art.skin());
}

TEST(Flavours, FifteenDessertsCarrySixtyTablesOf218Pairs) {
  std::size_t tables = 0;
  std::size_t pairs = 0;
  // Characters without tables are collected by name rather than counted, so a dessert losing its
  // tables shows up even if another gains some.
  std::set<CharacterID::Case> without;
  for (const CharacterID id : CharacterID::drawn()) {
    const auto flavors = CharacterArtwork::art(id).flavors();
    if (flavors.empty()) without.insert(id);
    tables += flavors.size();
    for (const ColourSwaps& table : flavors) {
      EXPECT_GE(table.size(), 2U) << toString(id);
      EXPECT_LE(table.size(), 6U) << toString(id);
      pairs += table.size();
    }
  }
  EXPECT_EQ(tables, 60U);
  EXPECT_EQ(pairs, 218U);
  EXPECT_EQ(without, (std::set<CharacterID::Case>{CharacterID::bungeoppang, CharacterID::macaron,
                                                  CharacterID::mochi, CharacterID::pudding,
                                                  CharacterID::softserve}));
}

TEST(Flavours, EveryKeyIsTheSkinOrATurningPiecesColour) {
  for (const CharacterID id : CharacterID::drawn()) {
    const CharacterArt& art = CharacterArtwork::art(id);
    // The skin is included from the start because the face asks the palette for it directly,
    // whether or not a turning piece has that colour.
    std::set<std::uint32_t> turning = {art.skin()};
    for (const CharacterPiece& piece : art.pieces(true, 0)) {
      if (!piece.rotates) continue;
      if (piece.fill) turning.insert(*piece.fill);
      if (piece.line) turning.insert(*piece.line);
    }
    for (const ColourSwaps& table : art.flavors()) {
      // A table lacking the skin would leave the face without a replacement of its own in that
      // flavour.
      EXPECT_TRUE(table.contains(art.skin())) << toString(id);
      for (const auto& [key, value] : table)
        EXPECT_TRUE(turning.contains(key)) << toString(id) << " " << std::hex << key;
    }
  }
}

TEST(Flavours, PiecesThatDoNotTurnKeepTheirColours) {
  for (const CharacterID id : CharacterID::drawn()) {
    const std::vector<CharacterPiece> pieces = CharacterArtwork::art(id).pieces(false, 0);
    for (std::int64_t variant = 1; variant <= 4; ++variant) {
      const std::vector<Painted> colours = painted(id, variant);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].rotates) continue;
        EXPECT_EQ(colours[i].fill, pieces[i].fill) << toString(id) << " " << i;
        EXPECT_EQ(colours[i].line, pieces[i].line) << toString(id) << " " << i;
      }
    }
  }
}

TEST(Flavours, BananaMilkInVariantTwoKeepsItsStrawAndBorder) {
  const std::vector<Painted> colours = painted(CharacterID::bananaMilk, 2);
  // Piece 2 is the one that shares the face's colour, piece 1 is the straw and piece 0 carries the
  // border. The straw turns blue in variant 1 only, while the border stays the same in all five.
  EXPECT_EQ(colours[2].fill, 0xC9ECAEU);
  EXPECT_EQ(faceSkin(CharacterID::bananaMilk, 2), 0xC9ECAEU);
  EXPECT_EQ(colours[1].line, 0xFF8FABU);
  for (std::int64_t variant = 0; variant <= 4; ++variant)
    EXPECT_EQ(painted(CharacterID::bananaMilk, variant)[0].line, 0x3D2B33U) << variant;
  EXPECT_EQ(painted(CharacterID::bananaMilk, 1)[1].line, 0x8FD3F0U);
}

TEST(Flavours, AReplacementIsNeverLookedUpAgain) {
  // Each colour is looked up once. If a table swaps A for B and also B for C, a piece of colour A
  // must come out as B, not C.
  const std::vector<Painted> colours = painted(CharacterID::cottonCandy, 2);
  EXPECT_EQ(colours[1].fill, 0xAED6FBU);
  EXPECT_EQ(colours[2].fill, 0xC4ECB0U);
}

// Which of the variants 1 to 4 change a piece's fill or line from variant 0's.
std::set<std::int64_t> changing(CharacterID id, std::size_t piece, bool line) {
  // Variant 0 is the base. Resulting colours are compared rather than table entries, so a swap
  // that gives the same colour does not count as a change.
  const Painted base = painted(id, 0)[piece];
  std::set<std::int64_t> variants;
  for (std::int64_t variant = 1; variant <= 4; ++variant) {
    const Painted now = painted(id, variant)[piece];
    if ((line ? now.line : now.fill) != (line ? base.line : base.fill)) variants.insert(variant);
  }
  return variants;
}

TEST(Flavours, SomeColoursChangeInSomeVariantsOnly) {
  struct Case {
    CharacterID id;
    std::size_t piece;
    bool line;
    std::set<std::int64_t> variants;
  };
  // Each row gives the character, the piece index, whether its line or its fill is watched, and
  // the exact variants that alter it. A missing change fails as surely as an extra one.
  const std::vector<Case> cases = {
      {CharacterID::creamPuff, 2, false, {4}},     // dusting
      {CharacterID::creamPuff, 4, false, {4}},     // sprinkle
      {CharacterID::hotteok, 3, false, {3, 4}},    // seam
      {CharacterID::hotteok, 4, true, {3, 4}},     // seam shine
      {CharacterID::pancake, 7, false, {3}},       // butter
      {CharacterID::pancake, 9, true, {1, 2, 4}},  // shine
      {CharacterID::donut, 3, true, {1, 2}},       // yellow sprinkles
      {CharacterID::donut, 2, true, {2}},          // white sprinkles
      {CharacterID::takoyaki, 3, true, {2}},       // mayonnaise
      {CharacterID::bananaMilk, 1, true, {1}},     // straw
  };
  for (const Case& c : cases)
    EXPECT_EQ(changing(c.id, c.piece, c.line), c.variants) << toString(c.id) << " " << c.piece;
  EXPECT_EQ(painted(CharacterID::pancake, 3)[7].fill, 0xFFFFFFU);
  // The shine changes in variants 1, 2 and 4 only, so this value in variant 3 is also its base
  // colour.
  EXPECT_EQ(painted(CharacterID::pancake, 3)[9].line, 0xFFFAF0U);
}

TEST(Flavours, TheEggRollsStripesAndSpiralChangeTogether) {
  for (std::int64_t variant = 0; variant <= 4; ++variant) {
    const std::vector<Painted> colours = painted(CharacterID::eggRoll, variant);
    // The fill of one piece and the line of another must agree in each variant, so a table that
    // swaps one of their colours must treat both alike.
    EXPECT_EQ(colours[1].fill, colours[3].line) << variant;
  }
}

TEST(Flavours, TheFaceGetsTheSkinThroughTheSameTable) {
  for (const CharacterID id : CharacterID::drawn()) {
    const CharacterArt& art = CharacterArtwork::art(id);
    for (std::int64_t variant = 0; variant <= 4; ++variant) {
      const std::vector<CharacterPiece> pieces = art.pieces(false, 0);
      const std::vector<Painted> colours = painted(id, variant);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece without a fill never equals the skin, so it is skipped. So is a skin-coloured
        // piece that does not rotate, since it keeps its colour while the face changes.
        if (pieces[i].fill != art.skin() || !pieces[i].rotates) continue;
        EXPECT_EQ(colours[i].fill, faceSkin(id, variant)) << toString(id) << " " << variant;
      }
    }
  }
}

}  // namespace
