#pragma once

#include <QString>
#include <QWidget>

class AppSettings;
class BoardSwitch;

// The board's title line: its name, and the switch of the strip's waiting-only mode with its
// caption, written at once and following the setting; a rule along its bottom.
class BoardHeader : public QWidget {
  Q_OBJECT

 public:
  static constexpr int barHeight = 44;
  static constexpr int horizontalPadding = 14;

  explicit BoardHeader(AppSettings& settings, QWidget* parent = nullptr);

  // What the switch does when pressed: show every friend while the mode is on, else only the
  // waiting ones.
  static QString switchToolTip(bool waitingOnly);

  BoardSwitch* waitingOnlySwitch() const { return switch_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  AppSettings& settings_;
  BoardSwitch* switch_;
};
