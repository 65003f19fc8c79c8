/*
 * Holds two tables of expected values, one row for each dessert and one for each of its pieces,
 * and compares the drawn artwork with them. `expectedOf` picks a dessert's rows in paint order,
 * and the tests pair them with the real pieces by index, so the order of the rows matters as much
 * as their numbers. Later tests look at single desserts by fixed piece index: the drip, the bites,
 * the hole and the stripes. Adding, removing or reordering a piece therefore means changing its
 * rows, the piece count and any such index together.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "Characters/CharacterArtwork.h"
#include "Characters/CharacterID.h"
#include "Drawing/Blanket.h"

namespace {

// Tight bounds as x from, x to, y from, y to.
struct Extent {
  // The order differs from Qt's rectangle, which takes left, top, width and height. In the tables
  // {26, 114, 24, 112} is 88 wide and 88 high.
  double x0, x1, y0, y1;
};

// What a dessert looks like as a whole when awake at time 0. The doughnut's row, for example, asks
// for five pieces, a face at (70, 82), a ground at 112 and flavour tables.
struct ExpectedArt {
  CharacterID id;
  std::string_view name;
  std::uint32_t skin;
  QPointF faceCenter;
  double ground;
  // The soft-serve counts 5 here though it has six rows below, since its drip is left out while it
  // is awake.
  std::size_t awakePieces;
  // True asks for four flavours and false for none; nothing in between passes.
  bool swapTables;
  // The box round all the awake pieces together. How strictly a side is compared depends on the
  // piece rows, as `TheUnionOfTheBoundsHolds` works out.
  Extent united;
};

// clang-format off
const std::vector<ExpectedArt> summaries = {
    {CharacterID::bananaMilk, "바나", 0xFFEC98, {70, 82}, 112, 6, true, {24.9, 115.1, 13, 112}},
    {CharacterID::bungeoppang, "붕붕", 0xF3BD68, {62, 80}, 112, 5, false, {22, 124, 49, 112}},
    {CharacterID::cookie, "바삭", 0xC08560, {66, 76}, 112, 4, true, {25.2, 107.8, 22.3, 111.8}},
    {CharacterID::cottonCandy, "솜솜", 0xAED6FB, {70, 64}, 124, 5, true, {22.3, 115.6, 17.5, 124}},
    {CharacterID::creamPuff, "슈슈", 0xF4CF96, {70, 84}, 112, 6, true, {15.1, 124.5, 23.9, 112}},
    {CharacterID::cupcake, "케키", 0xA9D8F5, {70, 84}, 112, 7, true, {19.2, 120.8, 9, 112}},
    {CharacterID::dango, "동동", 0xBFE29E, {70, 63}, 128, 6, true, {37, 103, 1, 128}},
    {CharacterID::donut, "도니", 0xFFA9C8, {70, 82}, 112, 5, true, {26, 114, 24, 112}},
    {CharacterID::dumpling, "만둥", 0xFFF1D9, {70, 80}, 112, 4, true, {12, 128, 40, 112}},
    {CharacterID::eggRoll, "또르", 0xFFF3D8, {70, 68}, 112, 5, true, {40, 100, 9.5, 112}},
    {CharacterID::gummyBear, "곰곰", 0xFF8F96, {70, 58}, 112, 8, true, {34.5, 105.5, 21.5, 112}},
    {CharacterID::hotteok, "호호", 0xE2A35E, {70, 79}, 112, 6, true, {13, 127, 49, 112}},
    {CharacterID::macaron, "롱이", 0xFFB7CB, {70, 64}, 112, 6, false, {26, 114, 44, 112}},
    {CharacterID::mochi, "모찌", 0xFFFAF3, {70, 88}, 112, 5, false, {23, 117, 30.4, 114}},
    {CharacterID::pancake, "폭신", 0xFFF0D4, {70, 72}, 112, 10, true, {13.9, 126.1, 35.4, 112}},
    {CharacterID::pudding, "푸링", 0xFFE08A, {70, 84}, 112, 5, false, {24, 116, 51, 118}},
    {CharacterID::riceBall, "주먹이", 0xFFFDF7, {70, 76}, 112, 5, true, {23.8, 116.2, 26, 111}},
    {CharacterID::softserve, "소프티", 0xFFD0E0, {70, 64}, 128, 5, false, {38, 103.2, 24, 128}},
    {CharacterID::strawberryMilk, "딸랑", 0xFFC4D6, {62, 80}, 112, 9, true, {32, 108, 22, 112}},
    {CharacterID::takoyaki, "타코", 0xF3C47E, {70, 83}, 112, 7, true, {19.1, 114, 15.7, 112}},
};
// clang-format on

struct ExpectedPiece {
  // A dessert's rows must stand in paint order, back to front, because they are matched to the
  // real pieces by position.
  CharacterID id;
  // Shown in failure messages and not compared with the artwork. The one name with an effect is
  // "drip", which `expectedOf` looks for.
  std::string_view shape;
  // No value means the piece must have no fill at all, which is different from a white or black
  // one.
  std::optional<std::uint32_t> fill;
  bool ink;
  std::optional<std::uint32_t> line;
  // Compared even when the piece has no line colour; the rows without one carry 3.2.
  double lineWidth;
  bool rotates;
  // Bounds of the path alone, without the width of its stroke. The egg roll's shine is an upright
  // line, so its box runs from 47 to 47 and has no width.
  Extent bounds;
  // Only its on-curve points and its bounds are fixed, so it need only lie inside them.
  bool described;
  // Points a described path must have as ends of its segments. It may be empty, as for the cream
  // puff's dusting, and then the box alone is checked.
  std::vector<QPointF> onCurve;
};

// Every piece of every dessert in paint order, the soft-serve's deep-sleep drip included.
// clang-format off
const std::vector<ExpectedPiece> allPieces = {
    {CharacterID::bananaMilk, "strawPath", std::nullopt, false, 0x3D2B33, 9.4, false,
     {78, 99, 13, 40}, false, {}},
    {CharacterID::bananaMilk, "strawPath", std::nullopt, false, 0xFF8FAB, 3.8, true,
     {78, 99, 13, 40}, false, {}},
    {CharacterID::bananaMilk, "jar", 0xFFEC98, true, std::nullopt, 3.2, true,
     {24.9, 115.1, 50, 112}, false, {}},
    {CharacterID::bananaMilk, "neckRing", std::nullopt, true, std::nullopt, 3.2, true,
     {52, 88, 59, 61}, false, {}},
    {CharacterID::bananaMilk, "lid", 0xFFFBF1, true, std::nullopt, 3.2, false,
     {50, 90, 40, 52}, false, {}},
    {CharacterID::bananaMilk, "shine", std::nullopt, false, 0xFFF8D6, 4, true,
     {33, 41, 65, 80}, false, {}},
    {CharacterID::bungeoppang, "fish", 0xF3BD68, true, std::nullopt, 3.2, true,
     {22, 124, 50, 112}, true,
     {{22, 82}, {62, 50}, {104, 70}, {122, 56}, {122, 104}, {104, 92}, {62, 112}, {22, 82}}},
    {CharacterID::bungeoppang, "gills", std::nullopt, false, 0xC9873A, 2.6, true,
     {86, 95.5, 62, 86}, false, {}},
    {CharacterID::bungeoppang, "tailLines", std::nullopt, false, 0xC9873A, 2.6, true,
     {110, 118, 66, 94}, false, {}},
    {CharacterID::bungeoppang, "shine", std::nullopt, false, 0xFFE0A6, 4, true,
     {30, 48, 56, 70}, false, {}},
    {CharacterID::bungeoppang, "scales", std::nullopt, false, 0xC9873A, 2.6, true,
     {58, 84, 49, 54}, false, {}},
    // The three bites cut the wobbly disc's right edge back to x 107.8, inside its 114.1.
    {CharacterID::cookie, "dough", 0xC08560, true, std::nullopt, 3.2, true,
     {25.2, 107.8, 22.3, 111.8}, false, {}},
    {CharacterID::cookie, "cracks", std::nullopt, false, 0x9C6444, 2.4, true,
     {30, 58.7, 54, 88}, false, {}},
    {CharacterID::cookie, "chips", 0xFFF4DE, true, std::nullopt, 3.2, true,
     {29.8, 99.1, 27.7, 108.1}, false, {}},
    {CharacterID::cookie, "shine", std::nullopt, false, 0xE2B494, 4, true,
     {34, 50, 32, 50}, false, {}},
    {CharacterID::cottonCandy, "stick", 0xFFF6EA, true, std::nullopt, 3.2, false,
     {66.5, 73.5, 84, 124}, false, {}},
    {CharacterID::cottonCandy, "backTuft", 0xFFC0D8, true, std::nullopt, 3.2, true,
     {22.3, 61.7, 17.5, 50.5}, false, {}},
    {CharacterID::cottonCandy, "floss", 0xAED6FB, true, std::nullopt, 3.2, true,
     {24.9, 115.6, 23, 96.4}, false, {}},
    {CharacterID::cottonCandy, "curls", std::nullopt, false, 0xD8ECFF, 3, true,
     {40.8, 101, 38, 82}, false, {}},
    {CharacterID::cottonCandy, "shine", std::nullopt, false, 0xFFFFFF, 4, false,
     {38, 49, 40, 58}, false, {}},
    {CharacterID::creamPuff, "filling", 0xFFEAA8, true, std::nullopt, 3.2, true,
     {46.8, 94.9, 23.9, 62.5}, true,
     {{50, 58}, {54, 42}, {63, 29}, {77, 27}, {89, 38}, {92, 56}, {70, 62}}},
    {CharacterID::creamPuff, "shell", 0xF4CF96, true, std::nullopt, 3.2, true,
     {15.1, 124.5, 41.4, 112}, true,
     {{24, 106}, {18, 84}, {24, 62}, {40, 46}, {58, 44}, {63, 54}, {70, 64}, {77, 52}, {90, 44},
      {106, 54}, {120, 74}, {118, 100}, {70, 112}}},
    // Cut from the shell, so only as exact as the shell.
    {CharacterID::creamPuff, "dusting", 0xFFFDF8, false, std::nullopt, 3.2, true,
     {23.8, 120.7, 41.4, 68}, true, {}},
    {CharacterID::creamPuff, "crackLines", std::nullopt, false, 0xCF8F4E, 2.4, true,
     {46, 95, 58, 62.7}, false, {}},
    {CharacterID::creamPuff, "sprinkle", 0xFFFDF8, false, std::nullopt, 3.2, true,
     {26.4, 117.6, 78.4, 103.6}, false, {}},
    {CharacterID::creamPuff, "shine", std::nullopt, false, 0xFBE6C4, 4, true,
     {22, 30, 88, 104}, false, {}},
    {CharacterID::cupcake, "cup", 0xA9D8F5, true, std::nullopt, 3.2, true,
     {27, 113, 66, 112}, false, {}},
    {CharacterID::cupcake, "pleats", std::nullopt, false, 0x7FBDE6, 2.6, true,
     {35, 105, 74, 106}, false, {}},
    {CharacterID::cupcake, "cream", 0xFFF4E4, true, std::nullopt, 3.2, true,
     {19.2, 120.8, 26, 75}, true,
     {{30, 72}, {21, 60}, {29, 46}, {45, 35}, {64, 28}, {76, 28}, {95, 35}, {111, 46},
      {119, 60}, {110, 72}, {30, 72}}},
    {CharacterID::cupcake, "creamShine", std::nullopt, false, 0xFFFFFF, 4, true,
     {30, 40, 44, 55}, false, {}},
    {CharacterID::cupcake, "stem", std::nullopt, true, std::nullopt, 3.2, true,
     {72, 82, 9, 23}, false, {}},
    {CharacterID::cupcake, "cherryBall", 0xFF5F78, true, std::nullopt, 3.2, false,
     {62.5, 77.5, 18.5, 33.5}, false, {}},
    {CharacterID::cupcake, "cherryShine", std::nullopt, false, 0xFFC2CC, 2.4, false,
     {66, 70, 20.5, 24}, false, {}},
    {CharacterID::dango, "stick", 0xE8C48A, true, std::nullopt, 3.2, false,
     {66.5, 73.5, 1, 128}, false, {}},
    {CharacterID::dango, "bottom", 0x9FCF7E, true, std::nullopt, 3.2, true,
     {41, 99, 75, 117}, false, {}},
    {CharacterID::dango, "top", 0xE3F3CF, true, std::nullopt, 3.2, true,
     {44, 96, 9, 47}, false, {}},
    {CharacterID::dango, "middle", 0xBFE29E, true, std::nullopt, 3.2, true,
     {37, 103, 41, 85}, false, {}},
    {CharacterID::dango, "shines", std::nullopt, false, 0xF2FAEA, 3.4, true,
     {44, 62, 14, 93}, false, {}},
    {CharacterID::dango, "middleShine", std::nullopt, false, 0xF2FAEA, 4, true,
     {43, 54, 46, 57}, false, {}},
    {CharacterID::donut, "ring", 0xF2C27C, true, std::nullopt, 3.2, true,
     {26, 114, 24, 112}, false, {}},
    {CharacterID::donut, "glaze", 0xFFA9C8, true, std::nullopt, 3.2, true,
     {31.9, 108.1, 31, 107}, false, {}},
    {CharacterID::donut, "sprinklesA", std::nullopt, false, 0xFFFFFF, 3, true,
     {42.4, 101.6, 33.6, 79.2}, false, {}},
    {CharacterID::donut, "sprinklesB", std::nullopt, false, 0xFFF0A0, 3, true,
     {43.2, 107, 32.9, 68.8}, false, {}},
    {CharacterID::donut, "shine", std::nullopt, false, 0xFFDBE8, 4, true,
     {36.5, 41, 48, 70}, false, {}},
    {CharacterID::dumpling, "body", 0xFFF1D9, true, std::nullopt, 3.2, true,
     {12, 128, 46, 112}, true,
     {{12, 94}, {22, 76}, {70, 46}, {118, 76}, {128, 94}, {70, 112}}},
    {CharacterID::dumpling, "crest", 0xFFF1D9, true, std::nullopt, 3.2, true,
     {31.3, 108.7, 40, 70}, false, {}},
    {CharacterID::dumpling, "folds", std::nullopt, false, 0xE3C79C, 2.6, true,
     {53.6, 86.4, 54, 63.6}, false, {}},
    {CharacterID::dumpling, "shine", std::nullopt, false, 0xFFFAF0, 4, true,
     {24, 32, 72, 92}, false, {}},
    {CharacterID::eggRoll, "tube", 0xFFF3D8, true, std::nullopt, 3.2, true,
     {40, 100, 18, 112}, false, {}},
    {CharacterID::eggRoll, "stripes", 0xF0B35E, false, std::nullopt, 3.2, true,
     {41.5, 98.5, 18, 101.1}, false, {}},
    {CharacterID::eggRoll, "end", 0xFFE7B8, true, std::nullopt, 3.2, true,
     {40, 100, 9.5, 26.5}, false, {}},
    {CharacterID::eggRoll, "roll", std::nullopt, false, 0xF0B35E, 2.4, true,
     {54.2, 90.5, 11.8, 25.8}, false, {}},
    {CharacterID::eggRoll, "shine", std::nullopt, false, 0xFFFFFF, 4, true,
     {47, 47, 34, 92}, false, {}},
    {CharacterID::gummyBear, "ears", 0xFF8F96, true, std::nullopt, 3.2, true,
     {34.5, 105.5, 21.5, 42.5}, false, {}},
    {CharacterID::gummyBear, "innerEars", 0xFFC4C4, false, std::nullopt, 3.2, true,
     {40, 100, 27, 37}, false, {}},
    {CharacterID::gummyBear, "paws", 0xFF8F96, true, std::nullopt, 3.2, true,
     {35, 105, 81, 99}, false, {}},
    {CharacterID::gummyBear, "body", 0xFF8F96, true, std::nullopt, 3.2, true,
     {42.5, 97.5, 76, 108}, false, {}},
    {CharacterID::gummyBear, "bellySpot", 0xFFC4C4, false, std::nullopt, 3.2, true,
     {58, 82, 86, 102}, false, {}},
    {CharacterID::gummyBear, "feet", 0xFF8F96, true, std::nullopt, 3.2, true,
     {44, 96, 98, 112}, false, {}},
    {CharacterID::gummyBear, "head", 0xFF8F96, true, std::nullopt, 3.2, true,
     {39, 101, 27, 85}, false, {}},
    {CharacterID::gummyBear, "shine", std::nullopt, false, 0xFFD9DC, 4, true,
     {46, 60, 32, 46}, false, {}},
    {CharacterID::hotteok, "side", 0xBF7D3E, true, std::nullopt, 3.2, true,
     {13, 127, 74, 112}, false, {}},
    {CharacterID::hotteok, "top", 0xE2A35E, true, std::nullopt, 3.2, true,
     {13, 127, 49, 99}, false, {}},
    {CharacterID::hotteok, "spots", 0xC98848, false, std::nullopt, 3.2, true,
     {32, 107.6, 60.6, 88.7}, false, {}},
    {CharacterID::hotteok, "seam", 0x8E4A22, true, std::nullopt, 3.2, true,
     {53, 88, 52.9, 66.1}, true,
     {{53, 59}, {70, 53}, {88, 58}, {80, 61}, {75, 66}, {70, 63}}},
    {CharacterID::hotteok, "seamShine", std::nullopt, false, 0xD88A52, 2.2, true,
     {60, 68, 55.4, 57}, false, {}},
    {CharacterID::hotteok, "shine", std::nullopt, false, 0xF4C98E, 4, true,
     {24, 42, 56, 78}, false, {}},
    {CharacterID::macaron, "bottomShell", 0xFFB7CB, true, std::nullopt, 3.2, true,
     {27.9, 112.1, 88, 112}, false, {}},
    {CharacterID::macaron, "bottomFeet", std::nullopt, true, std::nullopt, 3.2, true,
     {29, 112, 86, 88}, false, {}},
    {CharacterID::macaron, "cream", 0xFFF4E6, true, std::nullopt, 3.2, false,
     {30, 110, 78, 89}, false, {}},
    {CharacterID::macaron, "topShell", 0xFFB7CB, true, std::nullopt, 3.2, true,
     {26, 114, 44, 79}, false, {}},
    {CharacterID::macaron, "topFeet", std::nullopt, true, std::nullopt, 3.2, true,
     {27, 113, 79, 81}, false, {}},
    {CharacterID::macaron, "shine", std::nullopt, false, 0xFFE3EC, 4, true,
     {44, 58, 49, 56}, false, {}},
    {CharacterID::mochi, "dough", 0xFFFAF3, true, std::nullopt, 3.2, true,
     {23, 117, 60, 114}, false, {}},
    {CharacterID::mochi, "strawberry", 0xFF6F8A, true, std::nullopt, 3.2, true,
     {51.8, 88.2, 38, 67}, false, {}},
    {CharacterID::mochi, "leaf", 0x7CCF7A, true, std::nullopt, 3.2, false,
     {60, 80, 30.4, 38.7}, false, {}},
    {CharacterID::mochi, "seeds", 0xFFD1A8, false, std::nullopt, 3.2, false,
     {60.6, 82.4, 45.6, 57.4}, false, {}},
    {CharacterID::mochi, "flour", 0xE9DCCF, false, std::nullopt, 3.2, true,
     {34.5, 105.5, 78.5, 105.5}, false, {}},
    {CharacterID::pancake, "bottomCake", 0xFFE6BF, true, std::nullopt, 3.2, true,
     {13.9, 126.1, 98, 112}, true,
     {{22, 98}, {118, 98}, {126, 105}, {116, 112}, {24, 112}, {14, 105}}},
    {CharacterID::pancake, "middleCake", 0xFFE6BF, true, std::nullopt, 3.2, true,
     {16.9, 125.1, 85, 99}, true,
     {{25, 85}, {117, 85}, {125, 92}, {17, 92}, {115, 99}, {27, 99}}},
    {CharacterID::pancake, "seams", std::nullopt, false, 0xE9A95E, 3, true,
     {24, 116, 86.5, 100}, false, {}},
    {CharacterID::pancake, "topSide", 0xFFF0D4, true, std::nullopt, 3.2, true,
     {17.5, 122.5, 52, 88}, false, {}},
    {CharacterID::pancake, "topFace", 0xE9A95E, true, std::nullopt, 3.2, true,
     {19, 121, 43, 61}, false, {}},
    {CharacterID::pancake, "pour", 0xC0612A, true, std::nullopt, 3.2, true,
     {31, 111.3, 44.8, 84}, true,
     {{34, 50}, {66, 45}, {106, 49}, {110, 59}, {109, 76}, {104, 84}, {100, 76}, {94, 61},
      {46, 61}, {39, 66}, {35, 70}, {31, 64}}},
    {CharacterID::pancake, "pourShine", std::nullopt, false, 0xEAA070, 2.4, true,
     {104, 104, 66, 76}, false, {}},
    {CharacterID::pancake, "pat", 0xFFE45A, true, std::nullopt, 3.2, true,
     {53.6, 78.4, 35.4, 50.6}, false, {}},
    {CharacterID::pancake, "patShine", std::nullopt, false, 0xFFFBE0, 2.4, false,
     {58, 68, 40.8, 42}, false, {}},
    {CharacterID::pancake, "shine", std::nullopt, false, 0xFFFAF0, 4, true,
     {24.3, 27, 60, 80}, false, {}},
    {CharacterID::pudding, "plate", 0xE8F1FF, true, std::nullopt, 3.2, false,
     {24, 116, 104, 118}, false, {}},
    {CharacterID::pudding, "custard", 0xFFE08A, true, std::nullopt, 3.2, true,
     {34, 106, 51.5, 112}, false, {}},
    {CharacterID::pudding, "caramel", 0xB8642E, true, std::nullopt, 3.2, false,
     {43, 97, 51.5, 71.6}, true,
     {{43, 56}, {97, 56}, {95, 66}, {83, 69}, {72, 67}, {59, 69}, {50, 66}, {44, 66}}},
    {CharacterID::pudding, "caramelShine", std::nullopt, false, 0xE7A874, 3, false,
     {50, 63, 51, 54}, false, {}},
    {CharacterID::pudding, "custardShine", std::nullopt, false, 0xFFF6CF, 4, true,
     {39, 41, 80, 96}, false, {}},
    {CharacterID::riceBall, "rice", 0xFFFDF7, true, std::nullopt, 3.2, true,
     {23.8, 116.2, 26, 111}, true,
     {{70, 26}, {89, 39}, {115, 88}, {97, 111}, {43, 111}, {25, 88}, {51, 39}}},
    {CharacterID::riceBall, "specks", 0x5A474F, false, std::nullopt, 3.2, true,
     {62.1, 86.1, 39.5, 57.1}, false, {}},
    {CharacterID::riceBall, "wrap", 0x3F5C4E, true, std::nullopt, 3.2, false,
     {49, 91, 92, 111}, false, {}},
    {CharacterID::riceBall, "wrapSheen", std::nullopt, false, 0x5F8070, 2.6, false,
     {55, 55, 97, 105}, false, {}},
    {CharacterID::riceBall, "shine", std::nullopt, false, 0xFFFFFF, 4, true,
     {33, 45, 60, 86}, false, {}},
    {CharacterID::softserve, "cone", 0xF2B866, true, std::nullopt, 3.2, false,
     {48, 92, 82, 128}, false, {}},
    {CharacterID::softserve, "waffle", std::nullopt, false, 0xC98A3A, 2.4, false,
     {56, 86, 84, 114}, false, {}},
    {CharacterID::softserve, "cream", 0xFFD0E0, true, std::nullopt, 3.2, true,
     {38, 103.2, 24, 84}, true,
     {{40, 84}, {46, 64}, {60, 44}, {72, 24}, {86, 40}, {96, 60}, {100, 84}}},
    {CharacterID::softserve, "swirl", std::nullopt, true, std::nullopt, 3.2, true,
     {46, 96, 40, 67.2}, false, {}},
    {CharacterID::softserve, "drip", 0xFFD0E0, true, std::nullopt, 3.2, true,
     {84, 92.6, 83, 98}, false, {}},
    {CharacterID::softserve, "shine", std::nullopt, false, 0xFFF0F5, 4, true,
     {50, 60, 47, 52}, false, {}},
    {CharacterID::strawberryMilk, "side", 0xF4A2BD, true, std::nullopt, 3.2, true,
     {92, 108, 46, 112}, false, {}},
    {CharacterID::strawberryMilk, "sideRoof", 0xF4A2BD, true, std::nullopt, 3.2, true,
     {92, 108, 30, 54}, false, {}},
    {CharacterID::strawberryMilk, "fin", 0xFFF7F9, true, std::nullopt, 3.2, true,
     {39, 101, 22, 30}, false, {}},
    {CharacterID::strawberryMilk, "frontRoof", 0xFFF7F9, true, std::nullopt, 3.2, true,
     {32, 100, 30, 54}, false, {}},
    {CharacterID::strawberryMilk, "front", 0xFFC4D6, true, std::nullopt, 3.2, true,
     {32, 92, 54, 112}, false, {}},
    {CharacterID::strawberryMilk, "berry", 0xFF6F8A, true, std::nullopt, 3.2, true,
     {58, 76, 33, 50}, false, {}},
    {CharacterID::strawberryMilk, "seeds", 0xFFE1C4, false, std::nullopt, 3.2, false,
     {61.9, 72.1, 38.4, 45.1}, false, {}},
    {CharacterID::strawberryMilk, "leaf", 0x7CCF7A, true, std::nullopt, 3.2, false,
     {60, 74, 28.5, 35.8}, false, {}},
    {CharacterID::strawberryMilk, "shine", std::nullopt, false, 0xFFE4EC, 4, true,
     {37, 37, 64, 80}, false, {}},
    {CharacterID::takoyaki, "pick", 0xE8C48A, true, std::nullopt, 3.2, false,
     {19.1, 48.9, 15.7, 56.3}, false, {}},
    {CharacterID::takoyaki, "ball", 0xF3C47E, true, std::nullopt, 3.2, true,
     {26, 114, 32, 112}, false, {}},
    {CharacterID::takoyaki, "sauce", 0x5E2F22, true, std::nullopt, 3.2, true,
     {27.3, 114, 32, 76}, false, {}},
    {CharacterID::takoyaki, "zigzag", std::nullopt, false, 0xFFFDF4, 3.6, true,
     {40, 100, 41, 56}, false, {}},
    {CharacterID::takoyaki, "specks", 0x7CC25A, false, std::nullopt, 3.2, true,
     {36.2, 105.8, 38.2, 62.8}, false, {}},
    {CharacterID::takoyaki, "flakes", 0xF6D2BC, true, std::nullopt, 3.2, false,
     {46, 98, 28.5, 40}, true,
     {{46, 38}, {57, 33}, {69, 31}, {66, 37}, {55, 38}, {76, 33}, {88, 30}, {98, 33}, {90, 37},
      {80, 37}}},
    {CharacterID::takoyaki, "shine", std::nullopt, false, 0xFFE2B4, 4, true,
     {34, 44, 88, 104}, false, {}},
};
// clang-format on

constexpr double tolerance = 0.1;

// `QRectF` gives its right and bottom as left plus width and top plus height, without the
// one-pixel step back of the integer `QRect`, so the values compare directly with the tables.
Extent extentOf(const QRectF& rect) {
  return {rect.left(), rect.right(), rect.top(), rect.bottom()};
}

// Returns pointers into the constant table, which outlives every test, and keeps the order of its
// rows.
std::vector<const ExpectedPiece*> expectedOf(CharacterID id, bool deepSleep) {
  std::vector<const ExpectedPiece*> made;
  for (const ExpectedPiece& piece : allPieces) {
    // The drip is the one row that depends on the state. The soft-serve gets six rows in deep
    // sleep and five awake, while other desserts get the same rows both times.
    const bool drip = id == CharacterID::softserve && piece.shape == "drip";
    if (piece.id == id && (deepSleep || !drip)) made.push_back(&piece);
  }
  return made;
}

// The points a path's segments start and end on.
std::vector<QPointF> onCurvePoints(const QPainterPath& path) {
  std::vector<QPointF> points;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    // A cubic takes three elements, and the first two are control points that need not lie on the
    // curve. Only the last data element of the run is its end.
    const bool lastOfCurve = element.type == QPainterPath::CurveToDataElement &&
                             (i + 1 == path.elementCount() ||
                              path.elementAt(i + 1).type != QPainterPath::CurveToDataElement);
    if (element.isMoveTo() || element.isLineTo() || lastOfCurve) points.push_back(element);
  }
  return points;
}

// Looks at the ends of segments alone. A point half way along a curve or a line is not found, even
// though the path does go through it.
bool passesThrough(const QPainterPath& path, QPointF point) {
  const std::vector<QPointF> points = onCurvePoints(path);
  return std::ranges::any_of(points, [&](QPointF p) {
    return std::abs(p.x() - point.x()) < 1e-9 && std::abs(p.y() - point.y()) < 1e-9;
  });
}

TEST(Catalogue, EveryDessertMatchesItsSummary) {
  // The loop below walks the table and not the desserts, so a missing row would otherwise go
  // unnoticed.
  ASSERT_EQ(summaries.size(), 20U);
  for (const ExpectedArt& expected : summaries) {
    const CharacterArt& art = CharacterArtwork::art(expected.id);
    SCOPED_TRACE(toString(expected.id));
    EXPECT_EQ(art.name(), expected.name);
    // Ties the artwork's name to the identifier's as well, so the two can't drift apart while the
    // table agrees with one of them.
    EXPECT_EQ(art.name(), expected.id.koreanName());
    EXPECT_EQ(art.skin(), expected.skin);
    EXPECT_EQ(art.faceCenter(), expected.faceCenter);
    EXPECT_EQ(art.ground(), expected.ground);
    EXPECT_EQ(art.pieces(false, 0).size(), expected.awakePieces);
    EXPECT_EQ(art.flavors().size(), expected.swapTables ? 4U : 0U);
  }
}

TEST(Catalogue, EveryPieceHasItsColoursFlagsAndBounds) {
  for (const CharacterID id : CharacterID::drawn()) {
    // Both states are compared at time 0. The drip's bounds hold just for that moment, since its
    // tip moves from 98 down to 105.5 within the first 2.3 s.
    for (const bool deepSleep : {false, true}) {
      const std::vector<CharacterPiece> pieces = CharacterArtwork::art(id).pieces(deepSleep, 0);
      const std::vector<const ExpectedPiece*> expected = expectedOf(id, deepSleep);
      // Must stop the test on a mismatch, because the loop reads `expected[i]` for every real
      // piece.
      ASSERT_EQ(pieces.size(), expected.size()) << toString(id);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CharacterPiece& piece = pieces[i];
        const ExpectedPiece& want = *expected[i];
        // Adds the dessert and the shape to a failure message, such as "donut" with "glaze", since
        // the index alone says little.
        SCOPED_TRACE(std::string(toString(id)) + "." + std::string(want.shape));
        EXPECT_EQ(piece.fill, want.fill);
        EXPECT_EQ(piece.ink, want.ink);
        EXPECT_EQ(piece.line, want.line);
        EXPECT_DOUBLE_EQ(piece.lineWidth, want.lineWidth);
        EXPECT_EQ(piece.rotates, want.rotates);
        const Extent got = extentOf(piece.path.boundingRect());
        // For a described piece the box is a limit and not a target: the path may be smaller, but
        // may stick out by no more than the tolerance. The points below then pin its shape down.
        if (want.described) {
          EXPECT_GE(got.x0, want.bounds.x0 - tolerance);
          EXPECT_LE(got.x1, want.bounds.x1 + tolerance);
          EXPECT_GE(got.y0, want.bounds.y0 - tolerance);
          EXPECT_LE(got.y1, want.bounds.y1 + tolerance);
          for (const QPointF& point : want.onCurve)
            EXPECT_TRUE(passesThrough(piece.path, point)) << point.x() << ", " << point.y();
        } else {
          // Otherwise all four sides must match within 0.1, so a piece that shrank fails as well
          // as one that grew. That leaves room for table values rounded to one decimal.
          EXPECT_NEAR(got.x0, want.bounds.x0, tolerance);
          EXPECT_NEAR(got.x1, want.bounds.x1, tolerance);
          EXPECT_NEAR(got.y0, want.bounds.y0, tolerance);
          EXPECT_NEAR(got.y1, want.bounds.y1, tolerance);
        }
      }
    }
  }
}

// Each side of the union is exact where a piece of exact shape reaches it, else it only holds.
TEST(Catalogue, TheUnionOfTheBoundsHolds) {
  for (const ExpectedArt& expected : summaries) {
    SCOPED_TRACE(toString(expected.id));
    // Starts as a null rectangle, which Qt ignores when uniting. The first piece thus sets the
    // box, and the origin is not drawn into it.
    QRectF united;
    for (const CharacterPiece& piece : CharacterArtwork::art(expected.id).pieces(false, 0))
      united |= piece.path.boundingRect();
    const Extent got = extentOf(united);
    const std::vector<const ExpectedPiece*> pieces = expectedOf(expected.id, false);
    // `side` names the member of `Extent` to compare, so one lambda serves all four sides. `low`
    // tells whether the side is a lower limit, as left and top are, or an upper one.
    const auto check = [&](double value, double want, double Extent::*side, bool low) {
      // A side is exact when some piece that isn't merely described has the same value there. For
      // the cupcake, the top at 9 comes from the stem and is exact. The left at 19.2 comes from
      // the described cream, so there the test asks only that nothing reaches beyond 19.1.
      const bool exact = std::ranges::any_of(pieces, [&](const ExpectedPiece* piece) {
        return !piece->described && std::abs(piece->bounds.*side - want) < 1e-9;
      });
      if (exact)
        EXPECT_NEAR(value, want, tolerance);
      else if (low)
        EXPECT_GE(value, want - tolerance);
      else
        EXPECT_LE(value, want + tolerance);
    };
    // Left and top pass true, as paint straying outwards makes them smaller; right and bottom pass
    // false, as it makes them larger.
    check(got.x0, expected.united.x0, &Extent::x0, true);
    check(got.x1, expected.united.x1, &Extent::x1, false);
    check(got.y0, expected.united.y0, &Extent::y0, true);
    check(got.y1, expected.united.y1, &Extent::y1, false);
  }
}

TEST(Catalogue, TheSkinIsTheFillOfThePieceThatCarriesTheFace) {
  for (const CharacterID id : CharacterID::drawn()) {
    const CharacterArt& art = CharacterArtwork::art(id);
    const std::vector<CharacterPiece> pieces = art.pieces(false, 0);
    // The topmost filled piece under the face centre.
    const auto carrier = std::find_if(pieces.rbegin(), pieces.rend(), [&](const auto& piece) {
      // Pieces without a fill are passed over: a path may contain the point while its piece draws
      // just a line round it.
      return piece.fill && piece.path.contains(art.faceCenter());
    });
    // Nothing may be read through the iterator when no piece was found, so this has to stop the
    // test.
    ASSERT_NE(carrier, pieces.rend()) << toString(id);
    EXPECT_EQ(*carrier->fill, art.skin()) << toString(id);
  }
}

TEST(Catalogue, OnlyTheSoftServeDependsOnStateAndTime) {
  for (const CharacterID id : CharacterID::drawn()) {
    if (id == CharacterID::softserve) continue;
    const CharacterArt& art = CharacterArtwork::art(id);
    // The awake pieces at time 0 are the reference. State and time are then changed one by one and
    // together, so a dependence on either shows up.
    const std::vector<CharacterPiece> awake = art.pieces(false, 0);
    EXPECT_EQ(art.pieces(true, 0), awake) << toString(id);
    EXPECT_EQ(art.pieces(false, 2.3), awake) << toString(id);
    // A late, uneven time, so that a movement which happens to be back at its start at 2.3 s is
    // less likely to slip through.
    EXPECT_EQ(art.pieces(true, 1234.5), awake) << toString(id);
  }
}

TEST(Catalogue, TheSoftServeDripsOnlyInDeepSleepAndStretchesEvery4Point6Seconds) {
  const CharacterArt& art = CharacterArtwork::art(CharacterID::softserve);
  // Time alone must not bring the drip out.
  for (const double t : {0.0, 1.0, 2.3}) EXPECT_EQ(art.pieces(false, t).size(), 5U);
  // Index 4 is the drip in deep sleep only. Awake, the same index is the shine, which the drip
  // pushes back to 5.
  const auto drip = [&](double t) { return art.pieces(true, t)[4].path.boundingRect(); };
  // Pairs of time and lowest point. 4.6 repeats 0 and 6.9 repeats 2.3, which fixes the period. The
  // value at 0.5 fits a cosine swing: 98 + 7.5 · (1 - cos(2π · 0.5 / 4.6)) / 2 is about 98.84.
  const std::vector<std::pair<double, double>> tips = {
      {0, 98}, {4.6, 98}, {2.3, 105.5}, {6.9, 105.5}, {0.5, 98.84}};
  for (const auto& [t, tip] : tips) {
    // The tip at 0.5 s is written to two decimals, so it gets a wider tolerance than the whole and
    // half values.
    EXPECT_NEAR(drip(t).bottom(), tip, t == 0.5 ? 0.05 : 1e-6) << t;
    // The top stays at 83 while the tip falls, so the drip grows longer and doesn't slide down the
    // cone.
    EXPECT_NEAR(drip(t).top(), 83, 1e-9) << t;
  }
}

TEST(Catalogue, TheStrawIsOneShapeDrawnTwice) {
  const std::vector<CharacterPiece> pieces =
      CharacterArtwork::art(CharacterID::bananaMilk).pieces(false, 0);
  // The first stroke is 9.4 wide and dark, the second 3.8 and pink on top of it. On the same path
  // this leaves an even rim of (9.4 - 3.8) / 2 = 2.8 on each side; two differing paths would make
  // it uneven.
  EXPECT_EQ(pieces[0].path, pieces[1].path);
}

TEST(Catalogue, TheCookiesBitesKeepItLeftOf114Point1) {
  // Takes its own copy of the path, so it doesn't depend on how long the list of pieces lasts.
  const QPainterPath dough = CharacterArtwork::art(CharacterID::cookie).pieces(false, 0)[0].path;
  EXPECT_LE(dough.boundingRect().right(), 114.1);
  // Three points down the right side, at x 103, where the dough has been bitten away.
  for (const double y : {45.0, 60.0, 78.0}) EXPECT_FALSE(dough.contains(QPointF(103, y))) << y;
  // The bites must also stay shallow: dough is still there 5 points further in, and at x 100 near
  // the bottom.
  EXPECT_TRUE(dough.contains(QPointF(98, 60)));
  EXPECT_TRUE(dough.contains(QPointF(100, 92)));
}

TEST(Catalogue, TheDoughnutsHoleIsCoveredByNeitherRingNorGlaze) {
  const std::vector<CharacterPiece> pieces =
      CharacterArtwork::art(CharacterID::donut).pieces(false, 0);
  // The middle of the hole and the points 7 away from it on four sides. Both layers need the
  // opening, or one would show through the other's.
  for (const QPointF point :
       {QPointF(70, 52), QPointF(63, 52), QPointF(77, 52), QPointF(70, 45), QPointF(70, 59)}) {
    EXPECT_FALSE(pieces[0].path.contains(point)) << point.x() << ", " << point.y();
    EXPECT_FALSE(pieces[1].path.contains(point)) << point.x() << ", " << point.y();
  }
  // Shows that both shapes do cover something below the face. Empty paths would pass the checks
  // above without having a hole.
  EXPECT_TRUE(pieces[0].path.contains(QPointF(70, 100)));
  EXPECT_TRUE(pieces[1].path.contains(QPointF(70, 90)));
}

// Flattened curves of the boolean shapes may stray inside their source by a hair.
bool inside(const QPainterPath& inner, const QPainterPath& outer) {
  // A cheap first test on the boxes, with 0.01 of slack on each side. It also catches parts that
  // reach outside between two elements.
  const QRectF within = outer.boundingRect().adjusted(-0.01, -0.01, 0.01, 0.01);
  if (!within.contains(inner.boundingRect())) return false;
  // Looks at every element, control points included. A curve whose control point lies well outside
  // `outer` is therefore refused even if the curve itself stays in.
  for (int i = 0; i < inner.elementCount(); ++i) {
    const QPointF p = inner.elementAt(i);
    // A point on the border may fall just outside through rounding. It still passes when a square
    // of side 0.1 round it touches the outer shape, so about 0.05 is allowed.
    const bool near =
        outer.contains(p) || outer.intersects(QRectF(p - QPointF(0.05, 0.05), QSizeF(0.1, 0.1)));
    if (!near) return false;
  }
  return true;
}

TEST(Catalogue, DustingAndSauceLieInsideTheirShapesAboveTheirLines) {
  const std::vector<CharacterPiece> puff =
      CharacterArtwork::art(CharacterID::creamPuff).pieces(false, 0);
  // Index 2 is the dusting and index 1 the shell under it. Sugar outside the shell would seem to
  // float in the air.
  EXPECT_TRUE(inside(puff[2].path, puff[1].path));
  // The dusting ends at the line y = 68, and the sauce below at y = 76. The tiny allowance is for
  // rounding in the path operations.
  EXPECT_LE(puff[2].path.boundingRect().bottom(), 68 + 1e-6);
  const std::vector<CharacterPiece> takoyaki =
      CharacterArtwork::art(CharacterID::takoyaki).pieces(false, 0);
  // The same pair of indexes again: 2 is the sauce and 1 the ball it lies on.
  EXPECT_TRUE(inside(takoyaki[2].path, takoyaki[1].path));
  EXPECT_LE(takoyaki[2].path.boundingRect().bottom(), 76 + 1e-6);
}

TEST(Catalogue, ThreeEggRollStripesShowInsideTheTube) {
  const std::vector<CharacterPiece> pieces =
      CharacterArtwork::art(CharacterID::eggRoll).pieces(false, 0);
  const QPainterPath& stripes = pieces[1].path;
  // The tube runs from 40 to 100, and the stripes keep 1.5 clear of both sides, leaving 41.5 to
  // 98.5.
  EXPECT_GE(stripes.boundingRect().left(), 41.5 - 1e-4);
  EXPECT_LE(stripes.boundingRect().right(), 98.5 + 1e-4);
  EXPECT_TRUE(inside(stripes, pieces[0].path));
  // One closed outline for each stripe. Stripes that merged, or one that was cut into two parts,
  // would change this count while the box might stay the same.
  EXPECT_EQ(stripes.toSubpathPolygons().size(), 3U);
}

TEST(Catalogue, SticksAndPlateReachTheirGroundLines) {
  // Picks one piece by its place in paint order. In all three desserts index 0 is the support at
  // the back: the stick, the stick and the plate.
  const auto bounds = [](CharacterID id, std::size_t index) {
    return CharacterArtwork::art(id).pieces(false, 0)[index].path.boundingRect();
  };
  EXPECT_DOUBLE_EQ(bounds(CharacterID::dango, 0).top(), 1);
  EXPECT_DOUBLE_EQ(bounds(CharacterID::dango, 0).bottom(), 128);
  EXPECT_DOUBLE_EQ(bounds(CharacterID::cottonCandy, 0).bottom(), 124);
  // The plate goes down to 118, which is 6 below the pudding's ground of 112 in the summary; the
  // custard is what ends at 112.
  EXPECT_DOUBLE_EQ(bounds(CharacterID::pudding, 0).bottom(), 118);
}

TEST(Catalogue, TheBlanketCacheHoldsTheDessertsGrounds) {
  // The different grounds in the summaries, each once and in rising order, although most desserts
  // share 112.
  EXPECT_EQ(CharacterArtwork::grounds(), (std::vector<double>{112, 124, 128}));
  const std::span<const double> cached = Blanket::cachedGrounds();
  // A dessert with a new ground must also get it into the blanket's cached list. The span is
  // copied into a vector because spans have no equality operator of their own.
  EXPECT_EQ(std::vector<double>(cached.begin(), cached.end()), CharacterArtwork::grounds());
}

TEST(Catalogue, TheTableFollowsTheIdentifiersOrder) {
  // Two fixed names anchor the lookup, and the loop then compares the rest with their identifiers.
  // An entry put in the wrong place would give one dessert the art of another.
  EXPECT_EQ(CharacterArtwork::art(CharacterID::pudding).name(), "푸링");
  EXPECT_EQ(CharacterArtwork::art(CharacterID::creamPuff).name(), "슈슈");
  for (const CharacterID id : CharacterID::drawn())
    EXPECT_EQ(CharacterArtwork::art(id).name(), id.koreanName()) << toString(id);
}

}  // namespace
