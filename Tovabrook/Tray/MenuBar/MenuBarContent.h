#pragma once

#include <functional>

#include <QWidget>

#include "Concurrency/Executor.h"

class AppModel;
class MenuCommands;
class MenuFriendList;
class MenuSummary;
class PillButton;
class QScrollArea;
class QVBoxLayout;
class UpdateOfferButton;
class WaitingOnlyMenuToggles;

// What the tray icon's panel shows: the counts by state, the friends with their quick buttons,
// the update offer, the strip's waiting-only check and commands, and the app commands. It follows
// the model's and the settings' change signals while it lives, and words the friends' ages anew
// on the model's clock when shown and each minute while shown; every action goes through the
// model or a settings write. Dessert wording and characters in both looks.
class MenuBarContent : public QWidget {
  Q_OBJECT

 public:
  static constexpr int fixedWidth = 320;
  static constexpr int minimumListHeight = 44;
  static constexpr int maximumListHeight = 380;
  static constexpr double ageRefreshSeconds = 60;

  // `quit` ends the application; tests hand in their own.
  explicit MenuBarContent(AppModel& model, std::function<void()> quit = quitApplication,
                          QWidget* parent = nullptr);
  ~MenuBarContent() override;

  static void quitApplication();

  MenuSummary* summary() const { return summary_; }
  // The list while there are friends, else null; the scroll area holds it.
  MenuFriendList* friendList() const { return list_; }
  QScrollArea* listScroll() const { return scroll_; }
  // The texts shown in place of the list, while there are no friends.
  QWidget* emptyTexts() const { return empty_; }
  UpdateOfferButton* updateOffer() const { return offer_; }
  WaitingOnlyMenuToggles* waitingOnly() const { return waitingOnly_; }
  PillButton* resetButton() const { return reset_; }
  PillButton* foldButton() const { return fold_; }
  PillButton* hideButton() const { return hide_; }
  PillButton* pastFriendsButton() const { return past_; }
  MenuCommands* commands() const { return commands_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void rebuildFriends();
  // Rebuilds the friends for the model's now and again a minute later, until stopped.
  void refreshAges();
  void stopRefreshingAges();
  void showList();
  void showEmptyTexts();
  void rebuildOffer();
  void followStripSettings();

  AppModel& model_;
  QVBoxLayout* column_;
  MenuSummary* summary_;
  QWidget* listSlot_;
  QScrollArea* scroll_ = nullptr;
  MenuFriendList* list_ = nullptr;
  QWidget* empty_ = nullptr;
  QWidget* offerSlot_;
  UpdateOfferButton* offer_ = nullptr;
  WaitingOnlyMenuToggles* waitingOnly_;
  PillButton* reset_;
  PillButton* fold_;
  PillButton* hide_;
  PillButton* past_;
  MenuCommands* commands_;
  Executor::Cancellation ageRefresh_;
};
