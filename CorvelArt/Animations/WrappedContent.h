#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <QPainter>
#include <QRectF>

#include "Animations/ArtContent.h"
#include "Motion/ArtEnvironment.h"

// What the one-shot animations share in handling the content they wrap.
namespace WrappedContent {

struct Pose {
  double scaleX = 1;
  double scaleY = 1;
  // Upwards, in points.
  double lift = 0;
};

// The content scaled about the frame's bottom centre, then lifted.
void paintPosed(QPainter& painter, const QRectF& frame, double t, const ArtEnvironment& environment,
                const ArtContent& content, const Pose& pose);

// Every frame while an animation of `duration` from `start` plays; its start while that lies
// ahead, unless the content asks sooner; otherwise what the content asks.
std::optional<double> nextUpdate(std::optional<double> start, double duration,
                                 const ArtEnvironment& environment, double after,
                                 double frameInterval, std::optional<double> contentUpdate);

// The content with the animation round it, as a content itself.
template <typename Animation>
ArtContent around(const Animation& animation, ArtContent content) {
  auto shared = std::make_shared<const ArtContent>(std::move(content));
  return {
      [animation, shared](QPainter& painter, const QRectF& frame, double t,
                          const ArtEnvironment& environment) {
        animation.paint(painter, frame, t, environment, *shared);
      },
      [animation, shared](const ArtEnvironment& environment, double after, double frameInterval) {
        return animation.nextUpdate(environment, after, frameInterval, *shared);
      }};
}

}  // namespace WrappedContent
