#pragma once

#include <QAbstractButton>
#include <QLabel>

#include "Friends/Friend.h"
#include "PromptWindows/RecoveryLook.h"

class CharacterWidget;
class ElidedLabel;
class QHBoxLayout;

// One friend of the recovery list as a checkbox: the box, then the friend's dessert or initials
// tile, its shortened name over its folder. The whole row toggles the box.
class RecoveryRow : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr double characterSize = 32;
  static constexpr double tileSize = 28;
  static constexpr int spacing = 8;
  static constexpr int indicatorSpacing = 6;

  explicit RecoveryRow(Friend candidate, QWidget* parent = nullptr);

  const Friend& candidate() const { return candidate_; }
  // Words, colours and the icon of the look: the dessert's character or the initials tile.
  void setLook(const RecoveryLook& look);

  // The dessert's character in the dessert look, else none.
  CharacterWidget* character() const { return character_; }
  // What stands in the icon's place: the character's square or the tile.
  QWidget* icon() const { return icon_; }
  QLabel* name() const { return name_; }
  ElidedLabel* folder() const { return folder_; }
  // Where the checkbox is drawn.
  QRect indicator() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  void placeCharacter();

  Friend candidate_;
  QHBoxLayout* row_;
  QWidget* icon_ = nullptr;
  CharacterWidget* character_ = nullptr;
  QLabel* name_;
  ElidedLabel* folder_;
};
