#pragma once

#include <QDialog>
#include <QObject>

#include "Onboarding/HookSide.h"
#include "Prompts/FlagSheet.h"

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

 protected:
  // A flag raised before the window showed puts its sheet up once it does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FlagSheet claude_;
  FlagSheet codex_;
};
