/*
 * Carries out actions on sessions and reports how they went. An action enters at perform, which
 * may turn it away or ask a question first. Then run marks its key in inFlight_, hands it to the
 * store and frees the key when the store answers, and afterOutcome turns the result into a stored
 * failure, a toast or another question before the caller's done runs. Letting go takes the same
 * path, while restore marks its own ids in inFlight_. Callbacks hold a QPointer, since the model
 * may be gone when they run.
 */
#include <utility>

#include <QPointer>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Prompts/Prompts.h"
#include "Store/LetGo.h"
#include "Text/Text.h"

namespace {

using Kind = SessionAction::Kind;

// Actions without an id share the one key createKey, so two of them cannot run at once.
std::string keyOf(const std::optional<std::string>& id) {
  return id ? *id : std::string(AppModel::createKey);
}

// A Codex process is stopped only after a question while its session is still active.
bool stopAsksFirst(const CorvelState& state) {
  switch (state.kind()) {
    case CorvelState::Kind::needsAttention:
    case CorvelState::Kind::scheduled:
    case CorvelState::Kind::longRunning:
    case CorvelState::Kind::working:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool AppModel::isBusy(const std::optional<std::string>& id) const {
  if (inFlight_.contains(keyOf(id))) return true;
  return id && store_.waking.value().contains(*id);
}

std::optional<std::string> AppModel::failure(const std::optional<std::string>& id) const {
  const auto found = failures_.find(keyOf(id));
  if (found == failures_.end()) return std::nullopt;
  return found->second;
}

void AppModel::perform(const SessionAction& action, const std::optional<std::string>& id,
                       bool confirmed, Outcome done) {
  // Holds done by reference, so it serves only the early returns; once done has been moved into
  // the question or into run, answer must not be called.
  const auto answer = [&done](const ActionOutcome& outcome) {
    if (done) done(outcome);
  };
  if (bringWelcomeForward()) return answer(ActionOutcome::ignoredBusy());
  const Kind kind = action.kind();
  const bool onSession = kind == Kind::enter || kind == Kind::wake || kind == Kind::sleep;
  // A friend already let go cannot be entered, woken or put to sleep, and the request ends without
  // a hint.
  if (id && onSession && findFriend(store_.pastFriends.value(), *id))
    return answer(ActionOutcome::ignoredBusy());
  // One action per key at a time; a second one is turned away, not queued.
  if (inFlight_.contains(keyOf(id))) {
    store_.logIgnored(action, id, "app");
    showBusyHint(action, id);
    return answer(ActionOutcome::ignoredBusy());
  }
  // Only an unconfirmed sleep can lead to the question. A missing plan, an unknown friend or a
  // state outside stopAsksFirst falls through to run.
  if (kind == Kind::sleep && id && !confirmed) {
    const auto plan = store_.sleepPlan(*id);
    const Friend* shown = findFriend(store_.friends.value(), *id);
    if (plan && plan->kind() == PlannedCommand::Kind::signalTerminate && shown &&
        stopAsksFirst(shown->state)) {
      // A yes goes through perform again with confirmed true, which skips this question but
      // repeats the tests above. A no is reported as ignoredBusy, without a toast.
      Prompts::confirmCodexStop(
          *platform_.alerts, shown->name, settings_->theme(),
          [model = QPointer<AppModel>(this), action, id, done = std::move(done)](bool stop) {
            if (!model) return;
            if (!stop) {
              if (done) done(ActionOutcome::ignoredBusy());
              return;
            }
            // Another action for the key may have started while the question stood.
            model->perform(action, id, true, done);
          });
      return;
    }
  }
  run(action, id, std::move(done));
}

void AppModel::run(const SessionAction& action, const std::optional<std::string>& id,
                   Outcome done) {
  const std::string key = keyOf(id);
  // Edited as a copy because setInFlight compares it with the member; changing inFlight_ in place
  // would leave no difference to find, and no signal would go out.
  auto keys = inFlight_;
  keys.insert(key);
  setInFlight(std::move(keys));
  // The last failure for this key is dropped at the start, so a retry does not stand beside the
  // message of the attempt before it.
  auto kept = failures_;
  kept.erase(key);
  setFailures(std::move(kept));
  store_.perform(action, id, true,
                 [model = QPointer<AppModel>(this), action, id, key,
                  done = std::move(done)](ActionOutcome outcome) {
                   if (!model) return;
                   // The key must be free before afterOutcome, whose callbacks may start the next
                   // action on the same id. Sleep followed by letGo does so, and perform would
                   // refuse the second as busy. The set is copied anew because other keys may have
                   // come or gone meanwhile.
                   auto left = model->inFlight_;
                   left.erase(key);
                   model->setInFlight(std::move(left));
                   model->afterOutcome(action, id, key, outcome, [done, outcome] {
                     if (done) done(outcome);
                   });
                 });
}

// then runs at once for a failure, a busy hint or a success. For StopElsewhere it waits until the
// prompt is answered and, if the session is opened from there, until that enter has ended.
void AppModel::afterOutcome(const SessionAction& action, const std::optional<std::string>& id,
                            const std::string& key, const ActionOutcome& outcome,
                            std::function<void()> then) {
  if (const auto* failed = outcome.as<ActionOutcome::Failed>()) {
    const std::string text =
        LetGo::themedFailure(failed->message, settings_->theme(), L10n::current());
    auto stored = failures_;
    stored[key] = text;
    setFailures(std::move(stored));
    showFailure(text, id);
  } else if (const auto* elsewhere = outcome.as<ActionOutcome::StopElsewhere>()) {
    const bool canOpen = id && store_.canEnter(*id);
    Prompts::showStopElsewhere(*platform_.alerts, elsewhere->message, settings_->theme(), canOpen,
                               [model = QPointer<AppModel>(this), id, then](bool open) {
                                 if (!model || !open || !id) return then();
                                 model->perform(SessionAction::enter(), id, false,
                                                [then](const ActionOutcome&) { then(); });
                               });
    // The prompt's callback now owns the call to then; falling through would run it twice.
    return;
  } else if (outcome.kind() == ActionOutcome::Kind::ignoredBusy) {
    showBusyHint(action, id);
  }
  then();
}

std::string AppModel::nameOf(const std::optional<std::string>& id) const {
  if (!id) return {};
  const Friend* found = findFriend(store_.friends.value(), *id);
  if (!found) found = findFriend(store_.pastFriends.value(), *id);
  return found ? found->name : std::string();
}

namespace {

// The friend's name and " · " before the text, when the friend is known.
std::string named(const std::string& name, const std::string& text) {
  return name.empty() ? text : name + " · " + text;
}

}  // namespace

void AppModel::showBusyHint(const SessionAction& action, const std::optional<std::string>& id) {
  std::string text;
  switch (action.kind()) {
    case Kind::enter:
      text = L10n::tr("열고 있어요…");
      break;
    case Kind::wake:
      text = L10n::tr("깨우고 있어요…");
      break;
    default:
      text = L10n::tr("아직 하고 있어요…");
      break;
  }
  offerToast(keyOf(id), named(nameOf(id), text), ToastKind::hint);
}

// The toast carries a single line, while failures_ keeps the whole text for failure to return.
void AppModel::showFailure(const std::string& text, const std::optional<std::string>& id) {
  const std::string trimmed = Text::trimmed(text);
  if (trimmed.empty()) return;
  offerToast(keyOf(id), named(nameOf(id), std::string(Text::firstNonEmptyLine(trimmed))),
             ToastKind::failure);
}

void AppModel::letGo(const std::string& id) {
  const auto decision = store_.letGoDecision(id);
  if (!decision) return;
  const std::string name = nameOf(id);
  const AppTheme theme = settings_->theme();
  const auto model = QPointer<AppModel>(this);
  // Confirm leads to the question with three choices; any other decision gets a plain yes or no.
  const auto* confirm = decision->as<LetGo::Decision::Confirm>();
  if (!confirm) {
    Prompts::confirmLetGoAsleep(*platform_.alerts, name, theme, [model, id, name](bool yes) {
      if (model && yes) model->letGoWithToast(id, name);
    });
    return;
  }
  Prompts::confirmLetGo(*platform_.alerts, name, confirm->canSleep, store_.letGoNote(id, theme),
                        theme, [model, id, name](Prompts::LetGoChoice choice) {
                          if (!model) return;
                          switch (choice) {
                            case Prompts::LetGoChoice::sleepAndLetGo:
                              // Passing confirmed as true keeps the Codex stop question from
                              // following the choice just made. The friend is let go only if the
                              // sleep ends in ok.
                              model->perform(SessionAction::sleep(), id, true,
                                             [model, id, name](const ActionOutcome& slept) {
                                               if (model && slept.kind() == ActionOutcome::Kind::ok)
                                                 model->letGoWithToast(id, name);
                                             });
                              break;
                            case Prompts::LetGoChoice::letGoOnly:
                              model->letGoWithToast(id, name);
                              break;
                            case Prompts::LetGoChoice::cancel:
                              break;
                          }
                        });
}

void AppModel::letGoNow(const std::string& id) { letGoWithToast(id, nameOf(id)); }

void AppModel::letGoWithToast(const std::string& id, const std::string& name) {
  // Confirmed can stay false here, because perform looks at it only for sleep.
  perform(SessionAction::letGo(), id, false,
          [model = QPointer<AppModel>(this), id, name](const ActionOutcome& outcome) {
            if (!model || outcome.kind() != ActionOutcome::Kind::ok) return;
            model->offerToast(id, LetGo::toast(name, model->settings_->theme(), L10n::current()),
                              ToastKind::letGo);
          });
}

void AppModel::bringBack(const std::string& id, std::optional<bool> stripOut) {
  const Friend* found = findFriend(store_.pastFriends.value(), id);
  if (!found) found = findFriend(store_.friends.value(), id);
  // Name and stripOut are copied before unhide, which may change the list that found points into.
  // The toast thus gets the stripOut value from before any change.
  const std::string name = found ? found->name : std::string();
  const std::optional<bool> before = found ? std::optional<bool>(found->stripOut) : std::nullopt;
  unhide(id, stripOut, [model = QPointer<AppModel>(this), id, name, before](bool back) {
    if (!model || !back) return;
    model->offerToast(id, LetGo::broughtBackToast(name, model->settings_->theme(), L10n::current()),
                      ToastKind::broughtBack, before);
  });
}

void AppModel::unhide(const std::string& id, std::optional<bool> stripOut,
                      std::function<void(bool)> done) {
  noteArrival(id, clock_());
  store_.unhide(
      id, [model = QPointer<AppModel>(this), id, stripOut, done = std::move(done)](bool back) {
        if (!model) return;
        if (back && stripOut) model->store_.setStripOut(id, *stripOut);
        // A refusal by the store takes back the arrival noted above.
        if (!back) model->arrivedAt_.erase(id);
        done(back);
      });
}

void AppModel::restore(const std::vector<std::string>& ids,
                       std::function<void(RecoveryPlanner::Outcomes)> done) {
  // Holds only the keys this call adds. If "a" is already running an action and ids are "a" and
  // "b", fresh is {"b"}, so the end of the restore does not free "a" under its running action.
  std::set<std::string> fresh;
  for (const std::string& id : ids)
    if (!inFlight_.contains(id)) fresh.insert(id);
  auto keys = inFlight_;
  keys.insert(fresh.begin(), fresh.end());
  setInFlight(std::move(keys));
  store_.restore(ids, restoreCancel_,
                 [model = QPointer<AppModel>(this), fresh,
                  done = std::move(done)](RecoveryPlanner::Outcomes outcomes) {
                   if (model) {
                     auto left = model->inFlight_;
                     for (const std::string& id : fresh) left.erase(id);
                     model->setInFlight(std::move(left));
                   }
                   // Unlike in run, done is called even when the model is gone, so it must not
                   // rely on the model.
                   if (done) done(std::move(outcomes));
                 });
}

void AppModel::cancelRestore() { restoreCancel_.cancel(); }

void AppModel::setInFlight(std::set<std::string> keys) {
  if (keys == inFlight_) return;
  inFlight_ = std::move(keys);
  emit inFlightChanged();
}

void AppModel::setFailures(std::map<std::string, std::string> failures) {
  if (failures == failures_) return;
  failures_ = std::move(failures);
  emit failuresChanged();
}

// All ids are erased from one copy, so listeners get at most one signal however many are given.
void AppModel::forgetFailures(const std::set<std::string>& ids) {
  auto kept = failures_;
  for (const std::string& id : ids) kept.erase(id);
  setFailures(std::move(kept));
}
