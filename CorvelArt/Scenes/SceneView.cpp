/*
 * Cross-fades two scenes by painting layers bottom to top: the current one at full opacity, then
 * the next at the blend's opacity. Full layers are painted directly, partial ones through a
 * transparency group.
 */
#include "Scenes/SceneView.h"

#include <cmath>

#include "Paint/TransparencyLayer.h"
#include "Scenes/SceneLayer.h"

namespace {

// Comparisons with NaN are false, so without its own test it would pass both bounds and be stored.
double heldToUnit(double blend) {
  if (std::isnan(blend) || blend <= 0) return 0;
  if (blend > 1) return 1;
  return blend;
}

}  // namespace

SceneView::SceneView(SceneKind kind, SceneKind next, double blend)
    : kind_(kind), next_(next), blend_(heldToUnit(blend)) {}

std::vector<SceneView::Layer> SceneView::layers() const {
  std::vector<Layer> made{{kind_, 1}};
  if (blend_ > 0 && next_ != kind_) made.push_back({next_, blend_});
  return made;
}

void SceneView::paint(QPainter& painter, const QRectF& canvas) const {
  for (const Layer& layer : layers()) {
    const SceneLayer scene{layer.kind};
    if (layer.opacity >= 1) {
      scene.paint(painter, canvas);
      continue;
    }
    // Composed whole first: element by element, the upper sky would let the lower hills show
    // through it.
    TransparencyLayer::paint(painter, canvas, layer.opacity,
                             [&](QPainter& group) { scene.paint(group, canvas); });
  }
}
