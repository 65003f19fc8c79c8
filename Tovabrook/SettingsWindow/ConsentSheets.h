#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "Onboarding/HookSide.h"

class AppModel;
class QWidget;
class SettingsState;

// The settings window's two hook consent sheets, each shown over the window while its flag in
// the shared state is set. Closing a sheet, by its own buttons or by the window manager, clears
// the flag; clearing the flag closes the sheet.
class ConsentSheets : public QObject {
  Q_OBJECT

 public:
  // Lives as the window's content's child.
  ConsentSheets(AppModel& model, SettingsState& state, QWidget& over);

  // The sheet shown now for the side, if any.
  QDialog* sheet(HookSide side) const;

 private:
  void follow(HookSide side);
  bool flag(HookSide side) const;
  void clearFlag(HookSide side);

  AppModel& model_;
  SettingsState& state_;
  QWidget& over_;
  QPointer<QDialog> claude_;
  QPointer<QDialog> codex_;
};
