#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

#include "Style/StandardFade.h"

// The picture of a row as it was, laid over the row and faded out along the standard fade, so that
// the row changes from the old look to the new one by a cross-fade. It takes no clicks and hides
// itself when the fade ends.
class RowCrossFade : public QWidget {
  Q_OBJECT

 public:
  explicit RowCrossFade(QWidget* row);

  // Starts a fade from the row as it looks now; nothing while the row is not shown.
  void begin();

  // The fade, which tests step by hand.
  QVariantAnimation& animation() { return animation_; }
  // How much of the old picture still shows, 1 to 0.
  double oldOpacity() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap before_;
  StandardFade animation_;
};
