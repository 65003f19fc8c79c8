/*
 * Builds each question as a plain `Alert` value and hands it to a runner, then turns the pressed
 * button's position into a bool or a choice for the caller. Button order is therefore the contract
 * between the two halves: the confirming button comes first and cancel last, and whoever reorders
 * a list must change the code that reads the position. A missing position, from a way out that
 * pressed none of the alert's buttons, never counts as a yes.
 */
#include "Prompts/Prompts.h"

#include <utility>

#include "L10n/L10n.h"
#include "Store/LetGo.h"

namespace Prompts {
namespace {

// Both wordings are passed in, but only the one for the theme is looked up; the plain one uses the
// "serious" context.
std::string themed(AppTheme theme, std::string_view dessert, std::string_view plain) {
  return theme == AppTheme::dessert ? L10n::tr(dessert) : L10n::trc("serious", plain);
}

std::string cancelText() { return L10n::tr("취소"); }

// A first-button question whose last button cancels.
void ask(AlertRunner& runner, const Alert& alert, std::function<void(bool)> done,
         QWidget* parent = nullptr) {
  runner.run(alert, parent, [done = std::move(done)](std::optional<std::size_t> button) {
    // An empty optional compares unequal to 0, so leaving without a button answers false.
    done(button == std::size_t{0});
  });
}

}  // namespace

// The trailing 1 is the position of the cancel button, which Escape presses; it must follow any
// change to the list before it.
Alert codexStopAlert(std::string_view name, AppTheme theme) {
  return {LetGo::codexStopQuestion(name, theme, L10n::current()),
          std::nullopt,
          {themed(theme, "재우기", "중지"), cancelText()},
          1};
}

Alert letGoAsleepAlert(std::string_view name, AppTheme theme) {
  return {LetGo::askAsleep(name, theme, L10n::current()),
          LetGo::keptNote(theme, L10n::current()),
          {themed(theme, "보내 주기", "목록에서 빼기"), cancelText()},
          1};
}

// The list has three buttons when the session can sleep (sleep and let go, let go only, cancel)
// and two when it can't, the first being left out. letGoChoice() needs the same `canSleep` to read
// the position back.
Alert letGoAlert(std::string_view name, bool canSleep, const std::optional<std::string>& note,
                 AppTheme theme) {
  const std::string kept = LetGo::keptNote(theme, L10n::current());
  Alert alert{canSleep
                  ? themed(theme, "세션도 재우고 보내 줄까요?", "세션을 중지하고 목록에서 뺄까요?")
                  : LetGo::askAsleep(name, theme, L10n::current()),
              note ? *note + "\n" + kept : kept};
  if (canSleep) alert.buttons.push_back(themed(theme, "재우고 보내 주기", "중지하고 빼기"));
  alert.buttons.push_back(themed(theme, "보내 주기만", "목록에서만 빼기"));
  alert.buttons.push_back(cancelText());
  // Counted from the list, since cancel stands at 2 with the sleep button and at 1 without it.
  alert.cancelButton = alert.buttons.size() - 1;
  return alert;
}

// When the session can't be opened the list stays empty, so the runner shows its own OK button and
// the alert is a mere message.
Alert stopElsewhereAlert(std::string_view message, bool canOpen) {
  Alert alert{std::string(message)};
  if (canOpen) {
    alert.buttons = {L10n::tr("열기"), cancelText()};
    alert.cancelButton = 1;
  }
  return alert;
}

Alert showAllAlert(const WaitingFilter::ShowAllPrompt& prompt) {
  return {prompt.title, std::nullopt, {prompt.showAll, prompt.keepHidden}, 1};
}

Alert removeEverythingAlert() {
  return {L10n::tr("토바브룩을 모두 지우고 나갈까요?"),
          L10n::tr("이렇게 정리하고 앱을 끝내요.\n\n"
                   "• Claude Code와 Codex에 넣은 훅을 빼요\n"
                   "• 로그인할 때 열기를 꺼요\n"
                   "• 토바브룩 폴더를 휴지통으로 옮겨요 (settings.json 백업 포함)\n"
                   "• 토바브룩 설정을 모두 지워요\n\n"
                   "Claude Code와 Codex의 세션, 대화 기록은 그대로예요. 되돌릴 수 없어요. 다시 "
                   "쓰려면 처음부터 설정해야 해요."),
          {L10n::tr("모두 지우고 나가기"), cancelText()},
          1,
          Alert::Style::critical};
}

// The error text is put in place of `%@`. Both reports have a single button and no cancel
// position, since there is nothing to choose.
Alert removeResultAlert(const std::optional<std::string>& error) {
  if (!error)
    return {L10n::tr("모두 지웠어요"),
            L10n::tr("훅, 로그인 항목, 토바브룩 폴더, 설정을 정리했어요. 확인을 누르면 앱이 "
                     "끝나요. 그다음 응용 프로그램 폴더에서 토바브룩을 휴지통으로 옮겨 주세요."),
            {L10n::tr("확인")}};
  return {L10n::tr("모두 지우지 못했어요"),
          L10n::tr("%@\n\n여기서 멈췄어요. 그 뒤의 정리는 하지 않았어요.", *error),
          {L10n::tr("확인")}};
}

LetGoChoice letGoChoice(bool canSleep, std::optional<std::size_t> button) {
  if (!button) return LetGoChoice::cancel;
  // Shifts the two-button form onto the three-button numbering. Without sleep, button 0 becomes 1,
  // let go only, and button 1 becomes 2, cancel; with sleep the position stays as it is.
  const std::size_t position = canSleep ? *button : *button + 1;
  switch (position) {
    case 0:
      return LetGoChoice::sleepAndLetGo;
    case 1:
      return LetGoChoice::letGoOnly;
    default:
      return LetGoChoice::cancel;
  }
}

void confirmCodexStop(AlertRunner& runner, std::string_view name, AppTheme theme,
                      std::function<void(bool)> done) {
  ask(runner, codexStopAlert(name, theme), std::move(done));
}

void confirmLetGoAsleep(AlertRunner& runner, std::string_view name, AppTheme theme,
                        std::function<void(bool)> done) {
  ask(runner, letGoAsleepAlert(name, theme), std::move(done));
}

void confirmLetGo(AlertRunner& runner, std::string_view name, bool canSleep,
                  const std::optional<std::string>& note, AppTheme theme,
                  std::function<void(LetGoChoice)> done) {
  // `canSleep` is captured by value so that the answer is read against the same button list that
  // was shown.
  runner.run(letGoAlert(name, canSleep, note, theme), nullptr,
             [canSleep, done = std::move(done)](std::optional<std::size_t> button) {
               done(letGoChoice(canSleep, button));
             });
}

void showStopElsewhere(AlertRunner& runner, std::string_view message, AppTheme, bool canOpen,
                       std::function<void(bool)> done) {
  runner.run(stopElsewhereAlert(message, canOpen), nullptr,
             [canOpen, done = std::move(done)](std::optional<std::size_t> button) {
               // Without the open button no answer may count as a yes, whatever position comes
               // back.
               done(canOpen && button == std::size_t{0});
             });
}

void confirmShowAll(AlertRunner& runner, const WaitingFilter::ShowAllPrompt& prompt,
                    std::function<void(bool)> done, QWidget* parent) {
  ask(runner, showAllAlert(prompt), std::move(done), parent);
}

void confirmRemoveEverything(AlertRunner& runner, std::function<void(bool)> done) {
  ask(runner, removeEverythingAlert(), std::move(done));
}

void showRemoveResult(AlertRunner& runner, const std::optional<std::string>& error,
                      std::function<void()> done) {
  // The position is ignored: any way of dismissing the report leads to `done`.
  runner.run(removeResultAlert(error), nullptr,
             [done = std::move(done)](std::optional<std::size_t>) { done(); });
}

}  // namespace Prompts
