/*
 * Hands the window helper a factory, so that the window's own close action becomes the question's
 * done action.
 */
#include "Onboarding/CodexAskPrompt.h"

#include <functional>
#include <memory>
#include <utility>

#include "L10n/L10n.h"
#include "Onboarding/CodexAskView.h"
#include "Prompts/SmallWindow.h"

namespace Prompts {

void showCodexAsk(AppModel& model) {
  presentClosing(
      [&model](std::function<void()> close) {
        return std::make_unique<CodexAskView>(model, std::move(close));
      },
      L10n::tr("Codex 훅"));
}

}  // namespace Prompts
