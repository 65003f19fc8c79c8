#pragma once

#include <cstdint>

#include <QWidget>

class AppModel;
class PastFriendsFooter;
class QAbstractButton;

// The plain look's footer line: the past friends' button and, while the waiting-only mode keeps
// friends of the strip out of sight, a button that offers to show them all again.
class CorvelFooter : public QWidget {
  Q_OBJECT

 public:
  explicit CorvelFooter(AppModel& model, QWidget* parent = nullptr);

  PastFriendsFooter* pastFriends() const { return pastFriends_; }
  // None while the mode hides nobody.
  QAbstractButton* hintButton() const { return hint_; }
  // The show-all question is up.
  bool asking() const { return asking_; }

 private:
  void rebuild();
  void askToShowAll();

  AppModel& model_;
  PastFriendsFooter* pastFriends_;
  QAbstractButton* hint_ = nullptr;
  bool asking_ = false;
};
