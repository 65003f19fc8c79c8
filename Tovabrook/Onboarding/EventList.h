#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "L10n/AppTheme.h"
#include "Onboarding/OnboardingLook.h"

class OnboardingText;

// A titled box of hook event names, one row each, exactly as the installer gives them, in the
// monospaced face with the list's symbol and colour, on the look's box ground and border.
class EventList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int padding = 10;
  static constexpr int spacing = 4;
  static constexpr double cornerRadius = 10;
  static constexpr double borderWidth = 1;

  EventList(const std::string& title, const std::vector<std::string>& events,
            std::string_view symbol, OnboardingLook::Role role, AppTheme theme,
            QWidget* parent = nullptr);

  void setTheme(AppTheme theme);
  OnboardingText* title() const { return title_; }
  const std::vector<OnboardingText*>& rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppTheme theme_;
  OnboardingText* title_;
  std::vector<OnboardingText*> rows_;
};
