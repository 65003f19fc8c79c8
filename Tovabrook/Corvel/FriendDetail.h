#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "Time/Instant.h"

class AppModel;
class CharacterWidget;
class DetailLink;
class QAbstractButton;
class QLabel;
class QVBoxLayout;
class SelectableText;
class StateDot;

// The pane that shows one friend in full and offers every action on it: its picture, name,
// status and strip status, its folder and state sentence in cards, the action buttons, and the
// line that says an action runs or what failed. It follows the look, the store and the model's
// busy and failure state; without a time of its own it words the status for the model's clock
// at each redraw.
class FriendDetail : public QWidget {
  Q_OBJECT

 public:
  // The buttons a friend can offer; not the store's actions, to which they lead.
  enum class Action { approve, enter, wake, sleep, rename, strip, letGo, bringBack };

  struct ButtonFace {
    std::string title;
    std::string symbol;
    bool operator==(const ButtonFace&) const = default;
  };

  static constexpr int padding = 16;
  static constexpr int spacing = 14;
  static constexpr double characterSize = 72;
  static constexpr double tileSize = 56;

  FriendDetail(AppModel& model, Friend friendRecord, std::optional<Instant> now = std::nullopt,
               QWidget* parent = nullptr);

  // A past friend can be renamed and brought back; a live one renamed, taken off or put on the
  // strip, approved or gone into, woken or put to sleep, and let go.
  static std::vector<Action> actions(const Friend& friendRecord, bool past);
  static bool isPast(const Friend& friendRecord) { return friendRecord.hiddenAt.has_value(); }
  static std::string stripButtonTitle(bool stripOut, AppTheme theme);
  // The title and symbol of an action's button or link in a look.
  static ButtonFace face(Action action, AppTheme theme, bool stripOut);
  // The secondary text colour of a look.
  static QColor secondary(AppTheme theme);

  const Friend& friendRecord() const { return friend_; }
  void setFriend(Friend friendRecord);
  void setNow(std::optional<Instant> now);
  // Let go, by its own record or by the store's past friends.
  bool past() const;
  bool busy() const;

  QWidget* picture() const { return picture_; }
  SelectableText* nameText() const { return name_; }
  StateDot* dot() const { return dot_; }
  QLabel* statusLabel() const { return status_; }
  // None for a past friend.
  QLabel* stripLine() const { return stripLine_; }
  // None in the plain look.
  QLabel* keeperLine() const { return keeper_; }
  DetailLink* renameLink() const { return renameLink_; }
  // None for a past friend.
  DetailLink* stripLink() const { return stripLink_; }
  SelectableText* folderText() const { return folder_; }
  QLabel* originLabel() const { return origin_; }
  SelectableText* stateText() const { return stateText_; }
  QWidget* actionBlock() const { return actionBlock_; }
  // None for a past friend.
  QAbstractButton* primaryButton() const { return primary_; }
  const std::vector<QAbstractButton*>& secondRow() const { return secondRow_; }
  QWidget* busyLine() const { return busyLine_; }
  QLabel* busyLabel() const { return busyLabel_; }
  QWidget* failureLine() const { return failureLine_; }
  QLabel* failureLabel() const { return failureLabel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppTheme theme() const;
  void build();
  void buildHeader(QVBoxLayout& page, const std::vector<Action>& offered);
  void buildFolderCard(QVBoxLayout& page);
  void buildActions(QVBoxLayout& page, const std::vector<Action>& offered);
  void buildStatusLines(QVBoxLayout& page);
  QAbstractButton* actionButton(Action action, bool prominent);
  // Runs after the click has returned, since what it changes may rebuild the pane.
  void run(Action action);
  void refresh();
  void followPast();
  void placeCharacter();

  AppModel& model_;
  Friend friend_;
  std::optional<Instant> now_;
  bool builtPast_ = false;

  QWidget* body_ = nullptr;
  QWidget* picture_ = nullptr;
  CharacterWidget* character_ = nullptr;
  SelectableText* name_ = nullptr;
  StateDot* dot_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* stripLine_ = nullptr;
  QLabel* keeper_ = nullptr;
  DetailLink* renameLink_ = nullptr;
  DetailLink* stripLink_ = nullptr;
  SelectableText* folder_ = nullptr;
  QLabel* origin_ = nullptr;
  SelectableText* stateText_ = nullptr;
  QWidget* actionBlock_ = nullptr;
  QAbstractButton* primary_ = nullptr;
  std::vector<QAbstractButton*> secondRow_;
  QWidget* busyLine_ = nullptr;
  QLabel* busyLabel_ = nullptr;
  QWidget* failureLine_ = nullptr;
  QLabel* failureLabel_ = nullptr;
};
