/*
 * Paints one background scene into a rectangle of the caller's painter: it saves the state, clips,
 * moves the origin, lets the scene chosen by the kind draw, then restores.
 */
#include "Scenes/SceneLayer.h"

#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Scenes/MeadowScene.h"
#include "Scenes/NightRoomScene.h"
#include "Scenes/ScenePainter.h"
#include "Scenes/SunsetCloudsScene.h"

void SceneLayer::paint(QPainter& painter, const QRectF& canvas) const {
  const ScenePainter scene{canvas.width(), canvas.height(),
                           Colour::srgb(Palette::inkHex, inkOpacity)};
  painter.save();
  // The hills and the floor reach past the edges on purpose.
  painter.setClipRect(canvas, Qt::IntersectClip);
  // Scenes draw from (0, 0), while the clip is given in the caller's coordinates, so the clip must
  // be set first.
  painter.translate(canvas.topLeft());
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case SceneKind::meadow:
      MeadowScene::draw(painter, scene);
      break;
    case SceneKind::sunsetClouds:
      SunsetCloudsScene::draw(painter, scene);
      break;
    case SceneKind::nightRoom:
      NightRoomScene::draw(painter, scene);
      break;
  }
  painter.restore();
}
