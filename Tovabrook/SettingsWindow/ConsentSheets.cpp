#include "SettingsWindow/ConsentSheets.h"

#include <functional>
#include <memory>
#include <utility>

#include <QWidget>

#include "Onboarding/HookConsentView.h"
#include "Prompts/Sheet.h"
#include "SettingsWindow/SettingsState.h"

ConsentSheets::ConsentSheets(AppModel& model, SettingsState& state, QWidget& over)
    : QObject(&over), model_(model), state_(state), over_(over) {
  connect(&state_, &SettingsState::showConsentChanged, this, [this] { follow(HookSide::claude); });
  connect(&state_, &SettingsState::showCodexConsentChanged, this,
          [this] { follow(HookSide::codex); });
  follow(HookSide::claude);
  follow(HookSide::codex);
}

QDialog* ConsentSheets::sheet(HookSide side) const {
  return side == HookSide::claude ? claude_.data() : codex_.data();
}

void ConsentSheets::follow(HookSide side) {
  QPointer<QDialog>& shown = side == HookSide::claude ? claude_ : codex_;
  if (!flag(side)) {
    if (shown) shown->close();
    return;
  }
  if (shown) return;
  shown = Prompts::presentSheet(
      [this, side](std::function<void()> close) {
        return std::make_unique<HookConsentView>(model_, side, std::move(close));
      },
      over_,
      [sheets = QPointer<ConsentSheets>(this), side] {
        if (sheets) sheets->clearFlag(side);
      });
}

bool ConsentSheets::flag(HookSide side) const {
  return side == HookSide::claude ? state_.showConsent() : state_.showCodexConsent();
}

void ConsentSheets::clearFlag(HookSide side) {
  if (side == HookSide::claude)
    state_.setShowConsent(false);
  else
    state_.setShowCodexConsent(false);
}
