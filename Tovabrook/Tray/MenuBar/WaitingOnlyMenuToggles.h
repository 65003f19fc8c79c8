#pragma once

#include <QWidget>

class AppSettings;
class MenuCheckButton;

// The strip's waiting-only mode as a check of the panel, bound to its setting both ways.
class WaitingOnlyMenuToggles : public QWidget {
  Q_OBJECT

 public:
  explicit WaitingOnlyMenuToggles(AppSettings& settings, QWidget* parent = nullptr);

  MenuCheckButton* check() const { return check_; }

 private:
  MenuCheckButton* check_;
};
