#pragma once

#include <optional>

#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include "Art/ArtEnvironmentFollower.h"
#include "Corvel/EmptyCorvel.h"
#include "L10n/AppTheme.h"
#include "Scene/SceneKind.h"
#include "Time/Instant.h"

class AppModel;
class BoardFooterBand;
class CorvelMapArea;
class SessionBoard;

// The Corvel window's main area: the map in the dessert look, the board with its footer band in
// the plain look, and the empty-state card centred over either when there is nothing to show.
// A 30-second tick keeps the board's ages and the scene fresh while the window can be seen. A
// click that nothing inside takes clears the selection.
class CorvelMainArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr int tickMilliseconds = 30'000;
  static constexpr double minWidth = 646.4;
  static constexpr int minHeight = 520;

  explicit CorvelMainArea(AppModel& model, QWidget* parent = nullptr);

  // The time of the last tick, which the board shows and the scene is chosen for.
  Instant tickTime() const { return tickTime_; }
  const QTimer& tickTimer() const { return tick_; }
  // Reads the clock again, as each tick does.
  void tick();

  // The dessert look's content, or the plain look's two; none in the other look.
  CorvelMapArea* mapArea() const { return mapArea_; }
  SessionBoard* board() const { return board_; }
  BoardFooterBand* footerBand() const { return band_; }
  // While the rule picks a card.
  EmptyCorvel* emptyCard() const { return card_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  AppTheme theme() const;
  SceneKind scene() const;
  // Builds the look's content again when the look or the scene changed.
  void followLook();
  void followEmptyCard();
  void followPause();
  void layOut();

  AppModel& model_;
  Instant tickTime_;
  QTimer tick_;
  std::optional<AppTheme> builtTheme_;
  std::optional<SceneKind> builtScene_;
  std::optional<EmptyCorvel::Kind> builtKind_;
  std::optional<AppTheme> builtCardTheme_;
  CorvelMapArea* mapArea_ = nullptr;
  SessionBoard* board_ = nullptr;
  BoardFooterBand* band_ = nullptr;
  EmptyCorvel* card_ = nullptr;
  ArtEnvironmentFollower holder_;
};
