/*
 * Follows whether the Codex hook has been approved and opens Codex so that the user can approve
 * it. While there are watchers, a timer keeps refreshing the trust. Each refresh reads the hook
 * files in the background and returns to the main thread, where codexTrust_ takes the result and
 * the status is updated. codexTrustReading_ allows one read at a time, and codexTrustGeneration_
 * tells results from before a hook change apart from current ones.
 */
#include <algorithm>
#include <filesystem>
#include <utility>
#include <variant>

#include <QPointer>

#include "Codex/CodexLocator.h"
#include "Files/FileSystem.h"
#include "Hooks/CodexApprovalOpen.h"
#include "Hooks/CodexHookTrust.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Platform/OpenLog.h"

namespace {

constexpr double trustPollInterval = 3;

std::string notFound() { return L10n::tr("Codex를 찾지 못했어요"); }

}  // namespace

void AppModel::watchCodexTrust(bool start) {
  // Start, start, stop leaves a count of 1 and polling goes on; the next stop gives 0 and ends it.
  // A surplus stop stays at 0, since a count of -1 would swallow a later start.
  codexTrustWatchers_ = std::max(0, codexTrustWatchers_ + (start ? 1 : -1));
  if (codexTrustWatchers_ == 0) return stopCodexTrustPolling();
  if (codexTrustTimer_) return;
  pollCodexTrust();
}

void AppModel::stopCodexTrustPolling() {
  if (codexTrustTimer_) codexTrustTimer_->cancel();
  codexTrustTimer_.reset();
}

void AppModel::pollCodexTrust() {
  // The next round is set before the refresh, so a stop that comes during the refresh finds a
  // timer to cancel.
  codexTrustTimer_ = executor_.afterDelay(trustPollInterval, [model = QPointer<AppModel>(this)] {
    if (model) model->pollCodexTrust();
  });
  refreshCodexTrust();
}

void AppModel::noteCodexHookEvent() {
  codexTrust_.heard(store_.lastCodexHookEventAt.value(), settings_->codexHookInstalled());
  if (settings_->codexHookSeen() != codexTrust_.seen) settings_->setCodexHookSeen(codexTrust_.seen);
}

void AppModel::refreshCodexTrust() {
  noteCodexHookEvent();
  if (!settings_->showCodexSessions() || !settings_->codexHookInstalled())
    return updateCodexHookStatus();
  if (codexTrustReading_) return;
  codexTrustReading_ = true;
  const std::filesystem::path folder(folders_.codexDir);
  // The task works on its own copies of the installer, paths and generation, and leaves the model
  // alone until it is back on the main thread.
  executor_.inBackground(
      Executor::Priority::utility,
      [model = QPointer<AppModel>(this), &executor = executor_, installer = codexHooks_,
       hooksPath = (folder / "hooks.json").string(), configPath = (folder / "config.toml").string(),
       generation = codexTrustGeneration_] {
        const auto positions = installer.ourGroupPositions();
        const HookPositions* found = std::get_if<HookPositions>(&positions);
        const auto config = CodexHookTrust::configForApproval(FileSystem::system(), configPath);
        const auto result = CodexHookTrust::approval(FileSystem::system(), config, hooksPath,
                                                     found ? *found : HookPositions{});
        executor.onMain([model, generation, result] {
          if (!model) return;
          // Lowered before the checks, or a dropped result would block later reads. A read begun
          // at generation 4 is dropped if an install has since moved the count to 5.
          model->codexTrustReading_ = false;
          if (model->settings_->showCodexSessions() && model->settings_->codexHookInstalled() &&
              generation == model->codexTrustGeneration_)
            model->codexTrust_.counted(result);
          model->updateCodexHookStatus();
        });
      });
}

std::optional<std::string> AppModel::codexApprovalCountText() const {
  const CodexHookStatus status = codexHookStatus_;
  if (status.kind != CodexHookStatus::Kind::waitingForApproval || status.approved <= 0 ||
      status.total <= 0)
    return std::nullopt;
  // The total comes first in the sentence: 1 approved of 3 gives "3개 중 1개를 허락했어요".
  return L10n::tr("%ld개 중 %ld개를 허락했어요", std::int64_t{status.total},
                  std::int64_t{status.approved});
}

void AppModel::openCodexForApproval(std::function<void(std::optional<std::string>)> done) {
  const auto model = QPointer<AppModel>(this);
  const auto openPlan = [model, done](std::optional<std::string> command, bool appInstalled) {
    if (!model) return;
    const CodexApprovalOpen plan = CodexApprovalOpen::plan(appInstalled, command);
    switch (plan.kind) {
      case CodexApprovalOpen::Kind::url:
        // If the link does not open, the app itself is launched, and only when that fails too does
        // the caller get a message.
        if (model->workspace().openLink(plan.value)) return done(std::nullopt);
        model->workspace().launch(Workspace::codexApp, [done](std::optional<std::string> error) {
          if (!error) return done(std::nullopt);
          qCCritical(openLog, "Codex app didn't open: %s", error->c_str());
          done(notFound());
        });
        return;
      case CodexApprovalOpen::Kind::terminal:
        model->platform_.terminals->run(plan.value, "~", model->settings_->terminalApp(),
                                        model->terminalScriptsDir_, done);
        return;
      case CodexApprovalOpen::Kind::none:
        return done(notFound());
    }
  };
  // An installed app settles the plan at once; otherwise the command is searched for in the
  // background and the plan is made back on the main thread.
  if (workspace().isInstalled(Workspace::codexApp)) return openPlan(std::nullopt, true);
  executor_.inBackground(
      Executor::Priority::userInitiated,
      [&executor = executor_, loginPATH = platform_.loginPATH, openPlan] {
        auto command = CodexLocator::find(loginPATH(), std::string());
        executor.onMain([openPlan, command = std::move(command)] { openPlan(command, false); });
      });
}
