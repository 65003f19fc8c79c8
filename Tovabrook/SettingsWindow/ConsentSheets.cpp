/*
 * Keeps two sheets in step with two flags in the shared state. Each FlagSheet gets a way to read
 * its flag, a way to clear it and a factory for its content. It looks at the flag on construction,
 * when the flag changes and when the window is shown.
 */
#include "SettingsWindow/ConsentSheets.h"

#include <functional>
#include <memory>
#include <utility>

#include <QEvent>
#include <QWidget>

#include "Onboarding/HookConsentView.h"
#include "SettingsWindow/SettingsState.h"

namespace {

// Builds no view yet: the returned function makes one when called. It refers to the model, which
// must outlive it.
Prompts::SheetContent consent(AppModel& model, HookSide side) {
  return [&model, side](std::function<void()> close) {
    return std::make_unique<HookConsentView>(model, side, std::move(close));
  };
}

}  // namespace

ConsentSheets::ConsentSheets(AppModel& model, SettingsState& state, QWidget& over)
    : QObject(&over),
      claude_(
          over, [&state] { return state.showConsent(); }, [&state] { state.setShowConsent(false); },
          consent(model, HookSide::claude), this),
      codex_(
          over, [&state] { return state.showCodexConsent(); },
          [&state] { state.setShowCodexConsent(false); }, consent(model, HookSide::codex), this) {
  connect(&state, &SettingsState::showConsentChanged, &claude_, &FlagSheet::follow);
  connect(&state, &SettingsState::showCodexConsentChanged, &codex_, &FlagSheet::follow);
  over.installEventFilter(this);
  claude_.follow();
  codex_.follow();
}

QDialog* ConsentSheets::sheet(HookSide side) const {
  return side == HookSide::claude ? claude_.dialog() : codex_.dialog();
}

bool ConsentSheets::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    claude_.follow();
    codex_.follow();
  }
  // The event is only observed; the base returns false, so the window still handles it.
  return QObject::eventFilter(watched, event);
}
