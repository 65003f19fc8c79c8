#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "Art/CharacterWidget.h"
#include "View/CharacterView.h"

// A character's place in a layout: an empty box that takes the layout's room, with the character
// standing over it as the box's sibling, its square centred in the box, so that its badge and
// shadow may reach past the box's edges. Shown and hidden with the box; the box must keep the
// parent it was made with.
class CharacterPlace : public QWidget {
  Q_OBJECT

 public:
  CharacterPlace(CharacterView view, QSize box, QWidget* parent);
  ~CharacterPlace() override;

  CharacterWidget* character() const { return character_; }

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void place();

  double side_;
  QPointer<CharacterWidget> character_;
};
