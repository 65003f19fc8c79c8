#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QSizeF>
#include <QWidget>

class QVBoxLayout;

// Stacks views that paint themselves at a scale, such as the map and the band under it, top to
// bottom from the top-leading corner with no space between, hands each the scale and takes up
// their natural size times it (nothing while it holds none). The views keep their natural
// layout; only their drawing scales.
class ScaledFit : public QWidget {
  Q_OBJECT

 public:
  explicit ScaledFit(double scale, QWidget* parent = nullptr);

  // Puts the view under the others at the current scale. A view offers `setScale(double)`, which
  // sizes it to its natural size times the scale, and `naturalSize()`.
  template <typename View>
  View& add(std::unique_ptr<View> view) {
    View& added = *view;
    addScalable(std::move(view), {[&added](double scale) { added.setScale(scale); },
                                  [&added] { return added.naturalSize(); }});
    return added;
  }

  double scale() const { return scale_; }
  // Above 0; other values are ignored.
  void setScale(double scale);
  // The widest view's width by the views' heights summed.
  QSizeF naturalSize() const;

 private:
  struct Scalable {
    std::function<void(double)> setScale;
    std::function<QSizeF()> naturalSize;
  };

  void addScalable(std::unique_ptr<QWidget> view, Scalable scalable);

  double scale_;
  QVBoxLayout* stack_;
  std::vector<Scalable> views_;
};
