#pragma once

#include <functional>

#include "SettingsWindow/FormSection.h"

class AppModel;
class QAbstractButton;

// The way out: after the user confirms, the app takes out its hooks, login item, folder and
// settings, reports how that went, and quits once the report is dismissed, only when nothing
// failed. The questions are continuations on the model's alerts.
class EraseSection : public FormSection {
  Q_OBJECT

 public:
  EraseSection(AppModel& model, std::function<void()> quit, QWidget* parent = nullptr);

  QAbstractButton* eraseButton() const { return erase_; }

 private:
  QAbstractButton* erase_;
};
