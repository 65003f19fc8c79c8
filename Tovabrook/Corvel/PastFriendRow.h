#pragma once

#include <functional>

#include <QWidget>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "Time/Instant.h"

class ElidedLabel;
class QAbstractButton;
class QLabel;

// One past friend of the past-friends window on a rounded card: its dessert or initials tile,
// its shortened name over when it was let go and its folder, and the button that brings it
// back.
class PastFriendRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int padding = 8;
  static constexpr int spacing = 10;
  static constexpr double characterSize = 40;
  static constexpr double tileSize = 28;

  // The card's corner and border in one look.
  struct Card {
    double radius;
    double borderWidth;
  };
  static Card card(AppTheme theme);

  // `now` words the time it was let go; `bringBack` runs on the button.
  PastFriendRow(const Friend& past, AppTheme theme, Instant now, std::function<void()> bringBack,
                QWidget* parent = nullptr);

  const Friend& past() const { return past_; }
  QWidget* picture() const { return picture_; }
  QLabel* name() const { return name_; }
  // None when the friend has no time it was let go.
  QLabel* sent() const { return sent_; }
  ElidedLabel* folder() const { return folder_; }
  QAbstractButton* bringBackButton() const { return bringBack_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Friend past_;
  AppTheme theme_;
  QWidget* picture_;
  QLabel* name_;
  QLabel* sent_ = nullptr;
  ElidedLabel* folder_;
  QAbstractButton* bringBack_;
};
