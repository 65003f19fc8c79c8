#pragma once

#include <optional>
#include <span>

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "Drag/DragPose.h"
#include "Drawing/BodyPose.h"
#include "Drawing/CharacterArt.h"
#include "Drawing/CharacterPiece.h"
#include "Faces/FaceDrawing.h"
#include "Faces/FaceMode.h"
#include "Paint/Surface.h"
#include "Palette/CharacterPalette.h"
#include "State/CorvelState.h"

// One frame of a character, painted into a context already scaled to box units: the ground
// shadow, the posed body with its sticker band, the pieces, the face and the deep-sleep bubble,
// blanket and landing puff.
struct CharacterDrawing {
  const CharacterArt& art;
  CharacterPalette palette;
  CorvelState state;
  // Art time in seconds.
  double t = 0;
  // The state's own pose gives way to slow breathing, and the pieces, the bubble and the face
  // stand at time 0.5; the blink runs on.
  bool calm = false;
  // While carried or landing.
  std::optional<DragPose> drag;
  std::optional<FaceMode> fixedFace;
  // On an opaque surface neither the ground nor the band casts a shadow.
  Surface surface = Surface::blended;
  // Extra ink outline width, as the app icon draws it; 0 draws none.
  double outlineBoost = 0;
  // The body's pose in place of the one the state takes at t.
  std::optional<BodyPose> bodyPose{};
  // Everything, all but the face's lively parts, or those alone in the posed body's place.
  FaceDrawing::Parts parts = FaceDrawing::Parts::all;
  // Art time of the face's own motion and blink, when it is not t.
  std::optional<double> faceTime{};

  // Leaves the painter as it found it.
  void draw(QPainter& painter) const;

  // The bottom centre of the pieces, which the body is posed about: (midX, maxY) of their bounds.
  static QPointF origin(std::span<const CharacterPiece> pieces);
  // Lifts, squashes and tilts the context as the drag pose says, about the pieces' bounds.
  static void apply(const DragPose& pose, QPainter& painter,
                    std::span<const CharacterPiece> pieces);

  // The deep-sleep bubble beside the face, swelling and shrinking every 3.4 s; still when calm.
  static CharacterPiece bubble(QPointF faceCenter, double t, bool calm);
  // Where the ground shadow lies for a ground line.
  static QRectF groundShadow(double ground);

 private:
  void pose(QPainter& painter, std::span<const CharacterPiece> pieces) const;
  void face(QPainter& painter) const;
  void landingPuff(QPainter& painter, double ground) const;
};
