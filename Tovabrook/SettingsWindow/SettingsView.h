#pragma once

#include <functional>
#include <memory>

#include <QSize>
#include <QWidget>

#include "Model/SettingsPane.h"

class AppModel;
class ConsentSheets;
class QScrollArea;
class QSplitter;
class SettingsSidebar;
class SettingsState;
class StripAccess;

// The settings window's content: the six panes in a sidebar and the chosen one beside it, made
// afresh whenever a pane is chosen, the look changes or the window shows. It keeps the state the
// panes share for as long as it lives, and on every show reads the login item and the hooks'
// status anew, and hosts the hook consent sheets. Main thread only.
class SettingsView : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize minimumSize{680, 520};
  static constexpr int sidebarWidth = 190;
  static constexpr int sidebarMinimumWidth = 180;
  static constexpr int sidebarMaximumWidth = 240;

  // `strip` reaches the desktop strip and its hide shortcut; `quit` ends the application, and
  // tests hand in their own.
  SettingsView(AppModel& model, std::unique_ptr<StripAccess> strip,
               std::function<void()> quit = quitApplication, QWidget* parent = nullptr);
  ~SettingsView() override;

  static void quitApplication();

  SettingsState& state() { return *state_; }
  // The hook consent sheets, shown over the window while the state's flags are set.
  ConsentSheets& sheets() const { return *sheets_; }
  SettingsSidebar* sidebar() const { return sidebar_; }
  QScrollArea* detail() const { return detail_; }
  // The pane now shown.
  QWidget* pane() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showPane();
  std::unique_ptr<QWidget> makePane(SettingsPane pane);

  AppModel& model_;
  std::unique_ptr<StripAccess> strip_;
  std::function<void()> quit_;
  SettingsState* state_;
  ConsentSheets* sheets_ = nullptr;
  QSplitter* split_;
  SettingsSidebar* sidebar_;
  QScrollArea* detail_;
};
