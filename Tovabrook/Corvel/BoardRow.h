#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

#include "Corvel/BoardClocks.h"
#include "Friends/Friend.h"
#include "Tiles/SeriousTile.h"
#include "Time/Instant.h"

class BoardStripButton;
class ElidedLabel;
class QGraphicsOpacityEffect;
class RowCrossFade;
class SeriousTileWidget;
class StateDot;

// One session on the board: its tile, name and strip button, folder, state with its age, and
// where it runs, in columns that line up with the board's column titles. A click selects it, a
// double click also goes in; a change of urgency cross-fades it. Kept by friend id, so that its
// hover and its strip button's guard survive the list being sorted again.
class BoardRow : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void()> select;
    std::function<void()> enter;
    std::function<void()> toggleStrip;
  };

  static constexpr double tileSize = 28;
  static constexpr int horizontalPadding = 14;
  static constexpr int verticalPadding = 9;
  static constexpr double offStripOpacity = 0.55;

  BoardRow(Friend friendRecord, std::string home, Instant now, bool selected, Actions actions,
           const BoardClocks& clocks = {}, QWidget* parent = nullptr);

  // The session board's four columns: session, folder, state and place.
  static const std::vector<double>& columnWeights();
  static constexpr double columnSpacing = 10;

  // The row's ground: selected, else needing the user, else white.
  static QColor background(const Friend& friendRecord, bool selected);
  // Faded while the friend is off the strip.
  static double opacity(const Friend& friendRecord);

  const Friend& friendRecord() const { return friend_; }
  void setFriend(Friend friendRecord);
  void setNow(Instant now);
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  bool hovering() const { return hovering_; }
  void setTileTransition(std::optional<SeriousTile::Transition> transition);

  // The spoken row: name, folder, state, age and place.
  QString accessibleText() const;

  SeriousTileWidget* tile() const { return tile_; }
  BoardStripButton* stripButton() const { return stripButton_; }
  ElidedLabel* nameLabel() const { return name_; }
  ElidedLabel* folderLabel() const { return folder_; }
  ElidedLabel* stateLabel() const { return stateLabel_; }
  // None without a state time.
  ElidedLabel* ageLabel() const { return age_; }
  ElidedLabel* placeLabel() const { return place_; }
  RowCrossFade& crossFade() const { return *crossFade_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void showFriend();
  void showAge();
  void showEmphasis();

  Friend friend_;
  std::string home_;
  Instant now_;
  bool selected_;
  bool hovering_ = false;
  Actions actions_;

  SeriousTileWidget* tile_;
  ElidedLabel* name_;
  BoardStripButton* stripButton_;
  ElidedLabel* folder_;
  StateDot* dot_;
  ElidedLabel* stateLabel_;
  ElidedLabel* age_;
  ElidedLabel* place_;
  QGraphicsOpacityEffect* fade_;
  RowCrossFade* crossFade_;
};
