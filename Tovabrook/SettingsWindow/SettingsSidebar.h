#pragma once

#include <string>

#include <QListWidget>

#include "Model/SettingsPane.h"

class AppModel;

// The settings window's list of its six panes, which shows the model's pane and sets it when the
// user picks another. One pane is always selected: choosing the selected one again changes
// nothing, and a deselection is undone at once.
class SettingsSidebar : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int iconSize = 16;

  static std::string title(SettingsPane pane);
  static std::string symbol(SettingsPane pane);

  explicit SettingsSidebar(AppModel& model, QWidget* parent = nullptr);

 private:
  void showModelsPane();

  AppModel& model_;
};
