#pragma once

#include <vector>

#include <QWidget>

#include "Friends/Friend.h"
#include "Tray/MenuBar/FlowCounts.h"

// The panel's title with one count chip per group of states that has friends.
class MenuSummary : public QWidget {
  Q_OBJECT

 public:
  // The chips of the seven groups in their fixed order, those with no friend left out.
  static std::vector<FlowCounts::Item> counts(const std::vector<Friend>& friends);

  explicit MenuSummary(const std::vector<Friend>& friends, QWidget* parent = nullptr);

  void setFriends(const std::vector<Friend>& friends);
  const FlowCounts* chips() const { return chips_; }

 private:
  FlowCounts* chips_ = nullptr;
};
