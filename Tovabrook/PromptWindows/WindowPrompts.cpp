/*
 * Opens the recovery and rename windows, joining each content's callbacks to the model. The
 * windows outlive the calls that open them, so their callbacks hold the model through a QPointer
 * and do nothing to it once it is gone.
 */
#include "PromptWindows/WindowPrompts.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QPointer>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "PromptWindows/RecoveryPrompt.h"
#include "PromptWindows/RenameView.h"
#include "Prompts/SmallWindow.h"

namespace Prompts {

void showRecovery(AppModel& model, std::vector<Friend> candidates) {
  presentClosing(
      [&](std::function<void()> close) {
        return std::make_unique<RecoveryPrompt>(
            model.settings(), std::move(candidates), std::move(close),
            [model = QPointer<AppModel>(&model)](
                const std::vector<std::string>& ids,
                std::function<void(RecoveryPlanner::Outcomes)> done) {
              if (model) model->restore(ids, std::move(done));
            });
      },
      L10n::tr("지난번 세션"));
}

void showRename(AppModel& model, std::string_view id) {
  const Friend* found = findFriend(model.store().friends.value(), id);
  if (!found) found = findFriend(model.store().pastFriends.value(), id);
  if (!found) return;
  // The callback runs long after this call, when the characters behind the view may be gone, so it
  // keeps its own copy.
  const std::string sessionID(id);
  presentClosing(
      [&](std::function<void()> close) {
        return std::make_unique<RenameView>(
            found->name, model.store().hasCustomName(sessionID), model.settings().theme(),
            [close = std::move(close), model = QPointer<AppModel>(&model),
             sessionID](std::optional<std::string> result) {
              // Closing only schedules the window's deletion, so this callback and its captures
              // are still alive for the rename below.
              close();
              if (result && model) model->store().rename(sessionID, *result);
            });
      },
      L10n::tr("이름 바꾸기"));
}

}  // namespace Prompts
