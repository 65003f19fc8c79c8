#pragma once

#include <memory>
#include <optional>

#include <QBoxLayout>
#include <QColor>
#include <QWidget>

#include "Art/ArtEnvironmentHolder.h"
#include "Render/Ground.h"

// A tree of views drawn into a picture: at its root the art environment holder with the
// picture's still entries, around a ground of one colour that holds the content in a row or a
// column, padded on every side. Views are made with `ground()` as their parent, so that each
// finds the holder as it is built.
class StillTree {
 public:
  // What the root carries for every view under it.
  struct Still {
    bool paused = false;
    std::optional<double> frozenTime{};
    bool offscreenRender = false;
  };

  StillTree(const Still& still, QColor ground, int padding, QBoxLayout::Direction direction,
            int spacing);

  // Sets the still entries on a holder.
  static void hold(ArtEnvironmentHolder& holder, const Still& still);

  QWidget& ground() { return *ground_; }
  // Adds a view made in the ground after the ones added before.
  void add(QWidget& view, Qt::Alignment alignment = {});
  ArtEnvironmentHolder& root() { return *root_; }

 private:
  Ground* ground_;
  std::unique_ptr<ArtEnvironmentHolder> root_;
  QBoxLayout* layout_;
};
