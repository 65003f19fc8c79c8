#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "Board/BoardGroup.h"
#include "Corvel/BoardClocks.h"
#include "Friends/Friend.h"
#include "Tiles/TileTransitions.h"
#include "Time/Instant.h"

class AppModel;
class BoardCard;
class BoardColumnTitles;
class BoardHeader;
class BoardRow;
class QVBoxLayout;

// The plain look's session board as a page: its title line with the strip's waiting-only switch,
// a count card per group, the column titles and one row per friend in the store's order, cut to
// the row limit, then room at the bottom. It follows the store's friends, the selection and the
// setting; the window hands it the time the ages count to.
class SessionBoardContent : public QWidget {
  Q_OBJECT

 public:
  static constexpr int cardSpacing = 8;
  static constexpr int cardsPadding = 14;

  SessionBoardContent(AppModel& model, Instant now, double bottomInset = 0,
                      std::optional<int> rowLimit = std::nullopt, BoardClocks clocks = {},
                      QWidget* parent = nullptr);

  // How many of `count` rows show: all without a limit, none for a limit below 0.
  static std::size_t shownRows(std::size_t count, std::optional<int> rowLimit);

  void setNow(Instant now);

  BoardHeader* header() const { return header_; }
  BoardCard* card(BoardGroup group) const;
  BoardColumnTitles* columnTitles() const { return columnTitles_; }
  // In the store's order.
  const std::vector<BoardRow*>& rows() const { return ordered_; }
  BoardRow* row(const std::string& id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void followFriends();
  void followSelection();
  BoardRow* makeRow(const Friend& friendRecord);

  AppModel& model_;
  Instant now_;
  std::optional<int> rowLimit_;
  BoardClocks clocks_;
  TileTransitions transitions_;
  BoardHeader* header_;
  std::map<BoardGroup, BoardCard*> cards_;
  BoardColumnTitles* columnTitles_;
  QVBoxLayout* rowsColumn_;
  std::map<std::string, BoardRow*, std::less<>> rows_;
  std::vector<BoardRow*> ordered_;
};
