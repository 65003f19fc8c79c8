#pragma once

#include <optional>

#include <QScrollArea>

#include "Corvel/BoardClocks.h"
#include "Map/CorvelMap.h"
#include "Time/Instant.h"

class AppModel;
class SessionBoardContent;

// The board as the window shows it: the whole page in a white vertical scroll area, which
// scrolls as little as it takes to bring a newly selected row into view.
class SessionBoard : public QScrollArea {
  Q_OBJECT

 public:
  // The room the window's footer band takes over the board's bottom.
  static constexpr double bottomInset = 56;

  SessionBoard(AppModel& model, Instant now, BoardClocks clocks = {}, QWidget* parent = nullptr);

  // The row an arrow key selects among `count` rows, from the selected one (none for no
  // selection); none when there are no rows, and for left and right, which the board ignores.
  static std::optional<int> step(std::optional<int> from, int count,
                                 CorvelMap::Direction direction);

  SessionBoardContent& content() const { return *content_; }
  void setNow(Instant now);

 private:
  void revealSelection();

  AppModel& model_;
  SessionBoardContent* content_;
};
