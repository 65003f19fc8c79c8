#pragma once

#include <optional>

#include <QString>
#include <QWidget>

class HelpButton;
class QLabel;

// One setting: its title, with a question mark when there is help, and its control on the right;
// below them, when there is one, a description that wraps rather than widening the window. A
// toggle is given as a SwitchButton, whose own text is never drawn.
class SettingRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int spacing = 2;
  static constexpr int titleSpacing = 4;

  SettingRow(const QString& title, const std::optional<QString>& description,
             const std::optional<QString>& help, QWidget* content, QWidget* parent = nullptr);

  QLabel* title() const { return title_; }
  // The description is none without one, the help button none without help.
  QLabel* description() const { return description_; }
  HelpButton* helpButton() const { return help_; }
  QWidget* content() const { return content_; }

 private:
  QLabel* title_;
  QLabel* description_ = nullptr;
  HelpButton* help_ = nullptr;
  QWidget* content_;
};
