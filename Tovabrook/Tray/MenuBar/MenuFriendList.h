#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "Friends/Friend.h"
#include "Motion/ArtEnvironment.h"
#include "Time/Instant.h"
#include "Tray/MenuBar/MenuFriendRow.h"

// One row per friend, in the order given, with the status lines worded for `now`.
class MenuFriendList : public QWidget {
  Q_OBJECT

 public:
  using Busy = std::function<bool(const std::string&)>;

  MenuFriendList(const std::vector<Friend>& friends, Instant now, Busy busy,
                 MenuFriendRow::OnAction onAction, MenuFriendRow::OnSelect onSelect,
                 const ArtEnvironment& environment = {}, QWidget* parent = nullptr);

  const std::vector<MenuFriendRow*>& rows() const { return rows_; }
  // Reads `busy` again for every row's quick buttons.
  void refreshBusy();

 private:
  Busy busy_;
  std::vector<MenuFriendRow*> rows_;
};
