/*
 * Carries user actions on sessions through checks, an optional question, the store and a report
 * back to the user. `perform` is the gate that refuses or asks, `run` marks the key in flight and
 * calls the store, and `afterOutcome` turns the answer into a hint, a failure toast or a question.
 * Letting go passes the same gate, while bringing back and restoring call the store directly.
 * Callbacks hold a `QPointer`, so an answer that arrives after this object is gone touches none of
 * its members.
 */
#include "Model/SessionActions.h"

#include <utility>

#include <QPointer>

#include "L10n/L10n.h"
#include "Model/KnownFriends.h"
#include "Prompts/Prompts.h"
#include "Store/LetGo.h"
#include "Text/Text.h"

namespace {

using Kind = SessionAction::Kind;

// Actions without an id share one key, so a second creation is refused while the first still runs.
std::string keyOf(const std::optional<std::string>& id) {
  return id ? *id : std::string(SessionActions::createKey);
}

// A Codex process is stopped only after a question while its session is still active.
bool stopAsksFirst(const CorvelState& state) {
  switch (state.kind()) {
    case CorvelState::Kind::needsAttention:
    case CorvelState::Kind::scheduled:
    case CorvelState::Kind::longRunning:
    case CorvelState::Kind::working:
      return true;
    // In the remaining states the stop goes ahead without a question.
    default:
      return false;
  }
}

}  // namespace

SessionActions::SessionActions(CorvelStore& store, AppSettings& settings, AlertRunner& alerts,
                               ToastPresenter& toasts, FriendMarks& marks,
                               CorvelEnvironment::Clock clock, std::function<bool()> welcomeFirst)
    : store_(store),
      settings_(settings),
      alerts_(alerts),
      toasts_(toasts),
      marks_(marks),
      clock_(std::move(clock)),
      welcomeFirst_(std::move(welcomeFirst)) {}

bool SessionActions::isBusy(const std::optional<std::string>& id) const {
  if (inFlight_.contains(keyOf(id))) return true;
  // A session the store is already waking counts as busy too, even when no action of this class
  // holds its key.
  return id && store_.waking.value().contains(*id);
}

std::optional<std::string> SessionActions::failure(const std::optional<std::string>& id) const {
  const auto found = failures_.find(keyOf(id));
  if (found == failures_.end()) return std::nullopt;
  return found->second;
}

void SessionActions::perform(const SessionAction& action, const std::optional<std::string>& id,
                             bool confirmed, Outcome done) {
  const auto answer = [&done](const ActionOutcome& outcome) {
    if (done) done(outcome);
  };
  // A refusal reports `ignoredBusy` straight to the caller. It bypasses `afterOutcome`, so no
  // toast appears for it.
  if (welcomeFirst_()) return answer(ActionOutcome::ignoredBusy());
  const Kind kind = action.kind();
  const bool onSession = kind == Kind::enter || kind == Kind::wake || kind == Kind::sleep;
  if (id && onSession && findFriend(store_.pastFriends.value(), *id))
    return answer(ActionOutcome::ignoredBusy());
  // This must come before the sleep question below, or the user could be asked about a session
  // that already has an action under way.
  if (inFlight_.contains(keyOf(id))) {
    store_.logIgnored(action, id, "app");
    showBusyHint(action, id);
    return answer(ActionOutcome::ignoredBusy());
  }
  if (kind == Kind::sleep && id && !confirmed) {
    const auto plan = store_.sleepPlan(*id);
    const Friend* shown = findFriend(store_.friends.value(), *id);
    // The question needs all of these at once: a plan that ends the process by signal, a friend in
    // the current list and an active state. If one is missing, the sleep runs at once.
    if (plan && plan->kind() == PlannedCommand::Kind::signalTerminate && shown &&
        stopAsksFirst(shown->state)) {
      Prompts::confirmCodexStop(alerts_, shown->name, settings_.theme(),
                                [actions = QPointer<SessionActions>(this), action, id,
                                 done = std::move(done)](bool stop) {
                                  if (!actions) return;
                                  if (!stop) {
                                    // Declining counts as `ignoredBusy`, so a caller waiting for
                                    // `ok`, such as the let-go after a sleep, does not go on.
                                    if (done) done(ActionOutcome::ignoredBusy());
                                    return;
                                  }
                                  // Another action for the key may have started while the question
                                  // stood.
                                  actions->perform(action, id, true, done);
                                });
      return;
    }
  }
  run(action, id, std::move(done));
}

void SessionActions::run(const SessionAction& action, const std::optional<std::string>& id,
                         Outcome done) {
  const std::string key = keyOf(id);
  // The key goes in before the store is called, so the callback finds it to erase however early it
  // comes. If it were added afterwards, an immediate answer would leave the key busy for good.
  auto keys = inFlight_;
  keys.insert(key);
  setInFlight(std::move(keys));
  auto kept = failures_;
  // A new attempt clears the key's old failure at its start, so a stored text always belongs to
  // the latest attempt.
  kept.erase(key);
  setFailures(std::move(kept));
  store_.perform(action, id, true,
                 [actions = QPointer<SessionActions>(this), action, id, key,
                  done = std::move(done)](ActionOutcome outcome) {
                   if (!actions) return;
                   // The set is read again here instead of being captured at the start, because
                   // other keys may have been added or removed while the store worked.
                   auto left = actions->inFlight_;
                   left.erase(key);
                   // The key is freed before the outcome is handled. Follow-up actions on the same
                   // id, such as the enter offered after a stop elsewhere or the let-go after a
                   // sleep, would otherwise be refused as busy.
                   actions->setInFlight(std::move(left));
                   actions->afterOutcome(action, id, key, outcome, [done, outcome] {
                     if (done) done(outcome);
                   });
                 });
}

void SessionActions::afterOutcome(const SessionAction& action, const std::optional<std::string>& id,
                                  const std::string& key, const ActionOutcome& outcome,
                                  std::function<void()> then) {
  if (const auto* failed = outcome.as<ActionOutcome::Failed>()) {
    const std::string text =
        LetGo::themedFailure(failed->message, settings_.theme(), L10n::current());
    auto stored = failures_;
    // The whole themed text is kept for `failure`, while the toast shows only its first non-empty
    // line.
    stored[key] = text;
    setFailures(std::move(stored));
    showFailure(text, id);
  } else if (const auto* elsewhere = outcome.as<ActionOutcome::StopElsewhere>()) {
    // Without an id there is no session to open, so the question does not offer it.
    const bool canOpen = id && store_.canEnter(*id);
    Prompts::showStopElsewhere(alerts_, elsewhere->message, settings_.theme(), canOpen,
                               [actions = QPointer<SessionActions>(this), id, then](bool open) {
                                 // `then` still runs when the user declines or this object is
                                 // gone, so the original caller gets its answer on each of these
                                 // paths.
                                 if (!actions || !open || !id) return then();
                                 // `then` waits for the enter to finish, but the caller still
                                 // receives the outcome of the first action, not that of the
                                 // enter.
                                 actions->perform(SessionAction::enter(), id, false,
                                                  [then](const ActionOutcome&) { then(); });
                               });
    // Returning here keeps `then` from running a second time at the end, since the question's
    // callback now owns that call.
    return;
  } else if (outcome.kind() == ActionOutcome::Kind::ignoredBusy) {
    showBusyHint(action, id);
  }
  then();
}

std::string SessionActions::nameOf(const std::optional<std::string>& id) const {
  if (!id) return {};
  const Friend* found = KnownFriends::find(store_.friends.value(), store_.pastFriends.value(), *id);
  return found ? found->name : std::string();
}

namespace {

// The friend's name and " · " before the text, when the friend is known.
std::string named(const std::string& name, const std::string& text) {
  // With the name "abc" and the text "x" this gives "abc · x"; with an empty name it gives just
  // "x".
  return name.empty() ? text : name + " · " + text;
}

}  // namespace

void SessionActions::showBusyHint(const SessionAction& action,
                                  const std::optional<std::string>& id) {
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
  toasts_.offer(keyOf(id), named(nameOf(id), text), ToastKind::hint);
}

void SessionActions::showFailure(const std::string& text, const std::optional<std::string>& id) {
  const std::string trimmed = Text::trimmed(text);
  // A blank message shows no toast, although `afterOutcome` has already stored it under the key.
  if (trimmed.empty()) return;
  toasts_.offer(keyOf(id), named(nameOf(id), std::string(Text::firstNonEmptyLine(trimmed))),
                ToastKind::failure);
}

void SessionActions::letGo(const std::string& id) {
  const auto decision = store_.letGoDecision(id);
  // No decision from the store means there is nothing to ask, and the request ends silently.
  if (!decision) return;
  // The name is taken before the question and travels with the callbacks, so the toast does not
  // depend on a lookup after the friend has been let go.
  const std::string name = nameOf(id);
  const AppTheme theme = settings_.theme();
  const auto actions = QPointer<SessionActions>(this);
  const auto* confirm = decision->as<LetGo::Decision::Confirm>();
  if (!confirm) {
    Prompts::confirmLetGoAsleep(alerts_, name, theme, [actions, id, name](bool yes) {
      if (actions && yes) actions->letGoWithToast(id, name);
    });
    return;
  }
  Prompts::confirmLetGo(alerts_, name, confirm->canSleep, store_.letGoNote(id, theme), theme,
                        [actions, id, name](Prompts::LetGoChoice choice) {
                          if (!actions) return;
                          switch (choice) {
                            case Prompts::LetGoChoice::sleepAndLetGo:
                              // `confirmed` is true because the let-go question has already been
                              // answered, so the Codex stop question is not put on top of it.
                              actions->perform(
                                  SessionAction::sleep(), id, true,
                                  [actions, id, name](const ActionOutcome& slept) {
                                    // The friend is let go only after a sleep that ended in `ok`.
                                    // After a failure, a refusal or a stop elsewhere it stays, and
                                    // the outcome has been reported by then.
                                    if (actions && slept.kind() == ActionOutcome::Kind::ok)
                                      actions->letGoWithToast(id, name);
                                  });
                              break;
                            case Prompts::LetGoChoice::letGoOnly:
                              actions->letGoWithToast(id, name);
                              break;
                            case Prompts::LetGoChoice::cancel:
                              break;
                          }
                        });
}

void SessionActions::letGoNow(const std::string& id) { letGoWithToast(id, nameOf(id)); }

void SessionActions::letGoWithToast(const std::string& id, const std::string& name) {
  perform(SessionAction::letGo(), id, false,
          [actions = QPointer<SessionActions>(this), id, name](const ActionOutcome& outcome) {
            // Failures need nothing here, because `afterOutcome` has already shown them.
            if (!actions || outcome.kind() != ActionOutcome::Kind::ok) return;
            actions->toasts_.offer(id,
                                   LetGo::toast(name, actions->settings_.theme(), L10n::current()),
                                   ToastKind::letGo);
          });
}

void SessionActions::bringBack(const std::string& id, std::optional<bool> stripOut) {
  // The past friends are searched first, the reverse of `nameOf`, since the record being brought
  // back is the one whose flag matters.
  const Friend* found = KnownFriends::find(store_.pastFriends.value(), store_.friends.value(), id);
  const std::string name = found ? found->name : std::string();
  // The flag is read before `unhide` may change it. An unknown friend gives no value, and undo
  // then leaves the flag alone.
  const std::optional<bool> before = found ? std::optional<bool>(found->stripOut) : std::nullopt;
  unhide(id, stripOut, [actions = QPointer<SessionActions>(this), id, name, before](bool back) {
    if (!actions || !back) return;
    actions->toasts_.offer(
        id, LetGo::broughtBackToast(name, actions->settings_.theme(), L10n::current()),
        ToastKind::broughtBack, before);
  });
}

void SessionActions::unhide(const std::string& id, std::optional<bool> stripOut,
                            std::function<void(bool)> done) {
  // The arrival is noted before the store is asked, so the mark is in place by the time the friend
  // can reappear. If the store refuses, the callback below removes it again.
  marks_.noteArrival(id, clock_());
  store_.unhide(id, [actions = QPointer<SessionActions>(this), id, stripOut,
                     done = std::move(done)](bool back) {
    if (!actions) return;
    // The flag is set only once the friend is back, and only when the caller gave one.
    if (back && stripOut) actions->store_.setStripOut(id, *stripOut);
    if (!back) actions->marks_.forgetArrival(id);
    // `done` is called without a test for empty, so callers must pass a real function, as `undo`
    // does with an empty lambda.
    done(back);
  });
}

void SessionActions::restore(const std::vector<std::string>& ids,
                             std::function<void(RecoveryPlanner::Outcomes)> done) {
  // Only keys that this restore adds are its own to remove. For ids a, b and c with b already in
  // flight, `fresh` is a and c, and b stays busy until its own action ends.
  std::set<std::string> fresh;
  for (const std::string& id : ids)
    if (!inFlight_.contains(id)) fresh.insert(id);
  auto keys = inFlight_;
  keys.insert(fresh.begin(), fresh.end());
  setInFlight(std::move(keys));
  store_.restore(ids, restoreCancel_,
                 [actions = QPointer<SessionActions>(this), fresh,
                  done = std::move(done)](RecoveryPlanner::Outcomes outcomes) {
                   if (actions) {
                     auto left = actions->inFlight_;
                     for (const std::string& id : fresh) left.erase(id);
                     actions->setInFlight(std::move(left));
                   }
                   // Unlike in `run`, `done` is called even when this object is gone, because the
                   // outcomes do not depend on it.
                   if (done) done(std::move(outcomes));
                 });
}

void SessionActions::cancelRestore() { restoreCancel_.cancel(); }

void SessionActions::undo(const LetGoToast& undone) {
  switch (undone.kind) {
    case ToastKind::stripOut:
      store_.setStripOut(undone.id, false);
      break;
    case ToastKind::stripIn:
      store_.setStripOut(undone.id, true);
      break;
    case ToastKind::broughtBack:
      // Goes through `perform` and not `letGoWithToast`, so undoing does not offer another toast
      // to undo.
      perform(SessionAction::letGo(), undone.id, false,
              [actions = QPointer<SessionActions>(this), undone](const ActionOutcome& outcome) {
                if (actions && outcome.kind() == ActionOutcome::Kind::ok && undone.stripOutBefore)
                  actions->store_.setStripOut(undone.id, *undone.stripOutBefore);
              });
      break;
    case ToastKind::stripHidden:
      settings_.setStripHidden(false);
      break;
    case ToastKind::letGo:
      // No flag is passed, so the strip flag is left as it is, and no brought-back toast follows.
      unhide(undone.id, std::nullopt, [](bool) {});
      break;
    default:
      break;
  }
}

void SessionActions::setInFlight(std::set<std::string> keys) {
  // Callers build the complete new set first, so a restore that adds three ids raises one signal,
  // not three.
  if (keys == inFlight_) return;
  inFlight_ = std::move(keys);
  emit inFlightChanged();
}

void SessionActions::setFailures(std::map<std::string, std::string> failures) {
  if (failures == failures_) return;
  failures_ = std::move(failures);
  emit failuresChanged();
}

void SessionActions::forgetFailures(const std::set<std::string>& ids) {
  auto kept = failures_;
  // Ids without a stored failure change nothing, and if none had one, no signal is sent.
  for (const std::string& id : ids) kept.erase(id);
  setFailures(std::move(kept));
}
