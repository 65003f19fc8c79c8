#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Visibility/SessionVisibility.h"

class AppModel;
class QAbstractButton;
class QLabel;

// The card in the middle of the window's main area when there is nothing to show: no provider's
// sessions are shown, every live session is hidden by the visibility settings, or there are no
// sessions. It says which, and either hints at what brings friends or offers the settings.
class EmptyCorvel : public QWidget {
  Q_OBJECT

 public:
  struct Kind {
    enum class Case { screened, noFriends, nothingShown };

    Case which = Case::noFriends;
    // The live sessions the visibility settings hide, for `screened`.
    std::int64_t count = 0;

    static Kind screened(std::int64_t count) { return {Case::screened, count}; }
    static Kind noFriends() { return {Case::noFriends, 0}; }
    static Kind nothingShown() { return {Case::nothingShown, 0}; }

    bool operator==(const Kind&) const = default;
  };

  // The card for what the main area would show; none while there are live friends. Past
  // friends play no part.
  static std::optional<Kind> kindFor(const SessionVisibility& visibility, bool noLiveFriends,
                                     std::int64_t screenedCount);
  static std::optional<Kind> kindFor(const AppModel& model);

  static std::string title(const Kind& kind, AppTheme theme, const Localizer& localizer);
  // The hint under the title; none where the card offers the settings instead.
  static std::optional<std::string> hint(const Kind& kind, AppTheme theme,
                                         const Localizer& localizer);

  EmptyCorvel(AppTheme theme, Kind kind, AppModel& model, QWidget* parent = nullptr);

  QLabel* titleLabel() const { return title_; }
  // One of the two, never both.
  QLabel* hintLabel() const { return hint_; }
  QAbstractButton* settingsButton() const { return settings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppTheme theme_;
  Kind kind_;
  QLabel* title_;
  QLabel* hint_ = nullptr;
  QAbstractButton* settings_ = nullptr;
};
