#include "PromptWindows/WindowPrompts.h"

#include <memory>
#include <string>
#include <utility>

#include <QPointer>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "PromptWindows/RecoveryPrompt.h"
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

}  // namespace Prompts
