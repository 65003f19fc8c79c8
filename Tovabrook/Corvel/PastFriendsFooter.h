#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

class AppModel;
class QAbstractButton;

// The footer's button to the past friends: its title counts them, and it is disabled while
// there are none. It follows the store's past friends and the look.
class PastFriendsFooter : public QWidget {
  Q_OBJECT

 public:
  explicit PastFriendsFooter(AppModel& model, QWidget* parent = nullptr);

  static std::string title(std::int64_t count, AppTheme theme,
                           const Localizer& localizer = Localizer::current());

  QAbstractButton* button() const { return button_; }

 private:
  void rebuild();
  void follow();

  AppModel& model_;
  QAbstractButton* button_ = nullptr;
};
