/*
 * Paints character views into images and judges the pixels. A Case goes through render(), which
 * returns the picture with its overflow box, and check() then scans it for paint outside the box,
 * for enough solid area and for ink before keeping it on disk. The last test makes contact sheets
 * to be looked at, and the only thing it expects is that they are saved.
 */
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Badges/StateBadge.h"
#include "Characters/CharacterArtwork.h"
#include "Characters/CharacterID.h"
#include "CorvelStateSamples.h"
#include "Palette/Palette.h"
#include "View/CharacterView.h"

namespace {

// Room beyond the overflow box: paint that strays lands here and is counted, where a tighter image
// would clip it unseen.
constexpr int margin = 24;

void save(const QImage& image, const std::string& name) {
  // A static initialiser runs once, so the folder is printed with the first picture and not again.
  // It yields true, which leaves keepPicture() to decide the expectation.
  static const bool told = [] {
    std::cout << "character pictures in " << pictureFolder().string() << "\n";
    return true;
  }();
  EXPECT_TRUE(told && keepPicture(image, name)) << name;
}

// All that decides a picture. Size is in points and ratio is pixels per point, so 64 at ratio 2
// covers 128 pixels.
struct Case {
  CharacterAssignment assignment;
  CorvelState state;
  double size;
  double ratio;
  double t;
  ArtEnvironment environment;
};

struct Rendered {
  QImage image;
  // The overflow box in the image's points.
  QRectF overflow;
};

// The view in a transparent image of its overflow box with `margin` points round it.
Rendered render(const Case& c) {
  const CharacterView view(c.assignment, c.state, c.size);
  const QRectF overflow = view.overflowRect(c.environment, c.t);
  // The overflow box is relative to the view's frame and may start at negative coordinates. With
  // its corner at (-16, -16) the frame goes to (40, 40), which puts the box itself at (24, 24).
  const QPointF frameTopLeft = QPointF(margin, margin) - overflow.topLeft();
  QImage image =
      transparentImage(static_cast<int>(std::ceil(overflow.width())) + 2 * margin,
                       static_cast<int>(std::ceil(overflow.height())) + 2 * margin, c.ratio);
  QPainter painter(&image);
  view.paint(painter, frameTopLeft, c.t, c.environment);
  painter.end();
  return {image, overflow.translated(frameTopLeft)};
}

// The smallest box round the character's own pieces, without the badge, in units of a 140-wide
// design. The empty starting rectangle adds nothing to the union.
QRectF unitedBounds(CharacterID id, const CorvelState& state) {
  QRectF united;
  const bool deepSleep = state.kind() == CorvelState::Kind::deepSleep;
  for (const CharacterPiece& piece : CharacterArtwork::art(id).pieces(deepSleep, 0))
    united |= piece.path.boundingRect();
  return united;
}

// What the picture test asks of every case.
void check(const Case& c, const std::string& name) {
  const Rendered rendered = render(c);
  const QImage& image = rendered.image;
  const double ratio = c.ratio;
  int strays = 0;
  int solid = 0;
  bool inked = false;
  const QColor ink = opaque(Palette::inkHex);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.alpha() == 0) continue;
      // Tests the pixel's centre, converted back to points: at ratio 2 the first pixel stands for
      // 0.25, not 0.
      const QPointF point((x + 0.5) / ratio, (y + 0.5) / ratio);
      if (!rendered.overflow.contains(point)) ++strays;
      if (colour.alpha() >= 128) ++solid;
      if (!inked && near(colour, ink, 2)) inked = true;
    }
  }
  EXPECT_EQ(strays, 0) << name;
  const QRectF united = unitedBounds(c.assignment.base, c.state);
  // Pixels per design unit: 64 / 140 × 2 is about 0.914. A box of 100 × 80 units then covers about
  // 6687 pixels, of which a third, 2229, must be solid, since a rounded shape leaves part of its
  // box empty.
  const double unit = c.size / 140 * ratio;
  EXPECT_GE(solid, united.width() * united.height() * unit * unit / 3) << name;
  EXPECT_TRUE(inked) << name;
  // The expectations above don't stop the function, so the picture of a failing case is kept too.
  save(image, name);
}

// Size and time in thousandths are part of the name, as in "-140-275", which keeps the four
// pictures of one character and state apart.
std::string caseName(CharacterID id, const CorvelState& state, double size, double t) {
  return std::string(toString(id)) + "-" + std::string(toString(state.kind())) + "-" +
         std::to_string(static_cast<int>(size)) + "-" + std::to_string(static_cast<int>(t * 1000));
}

TEST(CharacterPictures, EveryCharacterInEveryStateStaysInItsBoxAndIsDrawn) {
  for (const CharacterID id : CharacterID::drawn()) {
    for (const CorvelState& state : everyCorvelState()) {
      for (const double t : {0.275, 1.3}) {
        check({{id, 0}, state, 140, 1, t, {}}, caseName(id, state, 140, t));
        check({{id, 0}, state, 64, 2, t, {}}, caseName(id, state, 64, t));
      }
    }
  }
}

TEST(CharacterPictures, EveryCharacterCarried) {
  for (const CharacterID id : CharacterID::drawn()) {
    ArtEnvironment carried;
    carried.dragState = CorvelDragState(0, false);
    carried.dragState->fixed = DragPose::lifted;
    check({{id, 0}, CorvelState::working(), 140, 1, 0.275, carried},
          std::string(toString(id)) + "-carried");
  }
}

TEST(CharacterPictures, TheSameCaseTwiceIsTheSamePicture) {
  for (const CharacterID id : CharacterID::drawn()) {
    // Each render() builds its own view, so a dependence on the clock or on chance would show as a
    // difference.
    const Case c{{id, 3}, CorvelState::deepSleep(), 64, 2, 1.3, {}};
    EXPECT_EQ(render(c).image, render(c).image) << toString(id);
  }
}

// Pictures for a person: the characters by state, by colour, and the badges.
TEST(CharacterPictures, ContactSheets) {
  // A 140-point character drawn 30 points into its cell leaves 30 points free on each side.
  const int cell = 200;
  const std::vector<CorvelState> states = everyCorvelState();
  QImage byState = transparentImage(cell * static_cast<int>(states.size()), cell * 20);
  byState.fill(Qt::white);
  QImage byColour = transparentImage(cell * 5, cell * 20);
  byColour.fill(Qt::white);
  QPainter stateSheet(&byState);
  QPainter colourSheet(&byColour);
  for (int row = 0; row < 20; ++row) {
    const CharacterID id = CharacterID::drawn()[static_cast<std::size_t>(row)];
    for (int column = 0; column < static_cast<int>(states.size()); ++column) {
      CharacterView(CharacterAssignment{id, 0}, states[static_cast<std::size_t>(column)], 140)
          .paint(stateSheet, QPointF(column * cell + 30.0, row * cell + 30.0), 0.275, {});
    }
    for (int variant = 0; variant < 5; ++variant) {
      CharacterView(CharacterAssignment{id, variant}, CorvelState::unknown(), 140)
          .paint(colourSheet, QPointF(variant * cell + 30.0, row * cell + 30.0), 0.275, {});
    }
  }
  // Both painters finish before their images are read and saved.
  stateSheet.end();
  colourSheet.end();
  save(byState, "contact-states");
  save(byColour, "contact-colours");

  QImage badges = transparentImage(100 * static_cast<int>(states.size()), 3 * 80, 2);
  badges.fill(Qt::white);
  QPainter badgeSheet(&badges);
  for (int column = 0; column < static_cast<int>(states.size()); ++column) {
    for (int row = 0; row < 3; ++row) {
      badgeSheet.save();
      // Save and restore keep the shift to one badge; without them the offsets would add up from
      // cell to cell.
      badgeSheet.translate(column * 100.0 + 20, row * 80.0 + 20);
      // The three rows show the badge at times 0, 0.4 and 0.8.
      StateBadge::canvas(badgeSheet, states[static_cast<std::size_t>(column)], 36, 0.4 * row);
      badgeSheet.restore();
    }
  }
  badgeSheet.end();
  save(badges, "contact-badges");
}

}  // namespace
