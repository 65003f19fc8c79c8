#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "Animations/ArtContent.h"
#include "ArtImages.h"

// A stand-in for a character: its frame filled blue, remembering the environment of each paint,
// and asking for updates on a fixed period of its own.
struct RecordingContent {
  static inline const QColor blue{0x22, 0x66, 0xCC};

  std::optional<double> period;
  mutable std::vector<ArtEnvironment> painted{};
  mutable std::vector<ArtEnvironment> asked{};

  ArtContent content() const {
    return {[this](QPainter& painter, const QRectF& frame, double, const ArtEnvironment& env) {
              painted.push_back(env);
              painter.fillRect(frame, blue);
            },
            [this](const ArtEnvironment& env, double after, double) -> std::optional<double> {
              asked.push_back(env);
              if (!period) return std::nullopt;
              return after + *period;
            }};
  }
};

// A 100-point frame at (50, 50) of a 200-point transparent picture.
inline constexpr QRectF animationFrame(50, 50, 100, 100);

template <typename Animation>
QImage paintedFrame(const Animation& animation, double t, const ArtEnvironment& environment,
                    const ArtContent& content) {
  QImage image = transparentImage(200, 200);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  animation.paint(painter, animationFrame, t, environment, content);
  painter.end();
  return image;
}
