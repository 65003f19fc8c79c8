/*
 * Decides which question precedes letting a friend go and builds the texts around it in two looks.
 * decide, confirmNote and codexNote all read the kind of the same sleep plan, so the question and
 * its notes agree on whether the session can be put to sleep. The texts pass through the themed
 * helpers, which choose between a dessert and a plain wording, and names pass through named, which
 * cuts them and adds the particle. Nothing here keeps state or changes a session.
 */
#include "Store/LetGo.h"

#include <array>
#include <cstdint>

#include "Store/ActionPlanner.h"
#include "Text/TruncatedName.h"

namespace LetGo {
namespace {

constexpr std::string_view plainContext = "serious";

std::string themed(AppTheme theme, const Localizer& localizer, std::string_view dessert,
                   std::string_view plain) {
  return theme == AppTheme::dessert ? localizer.lookup(dessert)
                                    : localizer.trc(plainContext, plain);
}

// The argument takes the place of the %@ in whichever wording is chosen, so both wordings need
// one.
std::string themed(AppTheme theme, const Localizer& localizer, std::string_view dessert,
                   std::string_view plain, const std::string& argument) {
  return theme == AppTheme::dessert ? localizer.tr(dessert, argument)
                                    : localizer.trc(plainContext, plain, argument);
}

// The particle a Korean sentence needs after the name; an English localizer adds none.
enum class Particle { none, subject, object };

std::string named(std::string_view name, Particle particle, const Localizer& localizer) {
  // The name is cut before the particle is added, so the cut cannot remove the particle and the
  // localizer works on the text that is shown.
  const std::string cut = Text::truncatedName(name);
  switch (particle) {
    case Particle::subject:
      return localizer.subject(cut);
    case Particle::object:
      return localizer.object(cut);
    case Particle::none:
      break;
  }
  return cut;
}

// A sentence in the theme's words with the name as its object.
std::string aboutOne(std::string_view name, AppTheme theme, const Localizer& localizer,
                     std::string_view dessert, std::string_view plain) {
  // Every pattern that comes through here must use the name as its object. A sentence with the
  // name as its subject would get the wrong Korean particle and has to call named itself, as
  // codexStopQuestion does.
  return themed(theme, localizer, dessert, plain, named(name, Particle::object, localizer));
}

// What the planner would do to put the live session to sleep: the decision and the notes ask
// the same rule that carries the sleep out.
PlannedCommand sleepPlan(const SessionEntry& entry, bool sharesProcess) {
  return ActionPlanner::plan(SessionAction::sleep(), entry, true, std::nullopt, sharesProcess,
                             OpenMode::app, true);
}

// Words the note for a session that falls asleep in this app only. The Codex app and an IDE are
// named; the other origins share the general Codex sentence after the switch.
std::string codexNoteFor(SessionOrigin origin, AppTheme theme, const Localizer& localizer) {
  switch (origin) {
    case SessionOrigin::codexApp:
      return themed(theme, localizer,
                    "Codex 앱 대화는 코르벨에서만 잠들어요. Codex 앱에서는 그대로예요.",
                    "Codex 앱 대화는 이 목록에서만 중지로 바뀌어요. Codex 앱에서는 그대로예요.");
    case SessionOrigin::ide:
      return themed(theme, localizer, "IDE 대화는 코르벨에서만 잠들어요. IDE에서는 그대로예요.",
                    "IDE 대화는 이 목록에서만 중지로 바뀌어요. IDE에서는 그대로예요.");
    case SessionOrigin::terminal:
    case SessionOrigin::background:
    case SessionOrigin::desktop:
      break;
  }
  return themed(theme, localizer, "Codex 대화는 코르벨에서만 잠들어요. Codex에서는 그대로예요.",
                "Codex 대화는 이 목록에서만 중지로 바뀌어요. Codex에서는 그대로예요.");
}

// The abbreviated month and the day, as the localizer's language writes a date.
std::string monthAndDay(const Calendar::DateParts& date, const Localizer& localizer) {
  static constexpr std::array<std::string_view, 12> months{
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (localizer.isKorean())
    return std::to_string(date.month) + "월 " + std::to_string(date.day) + "일";
  // The month must be from 1 to 12, as it indexes the array directly: month 3 reads slot 2, so the
  // 5th of March becomes "Mar 5".
  return std::string(months[static_cast<std::size_t>(date.month - 1)]) + " " +
         std::to_string(date.day);
}

}  // namespace

Decision decide(const SessionEntry& entry, bool isAlive, bool sharesProcess) {
  // A session that is not alive or already has an end time has nothing to stop, so the planner is
  // not asked.
  if (!isAlive || entry.endedAt) return Decision::confirmAsleep();
  // Three kinds of plan count as able to sleep. Any other kind leads to a confirmation that names
  // the origin as the obstacle: a terminal session with a stopElsewhere plan gives canSleep false
  // and blockedBy terminal.
  switch (sleepPlan(entry, sharesProcess).kind()) {
    case PlannedCommand::Kind::cli:
    case PlannedCommand::Kind::signalTerminate:
    case PlannedCommand::Kind::corvelSleep:
      return Decision::confirm(true, std::nullopt);
    default:
      return Decision::confirm(false, entry.origin);
  }
}

// Does not check whether the session is alive, so it suits a session for which decide answered
// Confirm. The plan's kind settles whether there is no note, the planner's own message, the Codex
// note or the reason for the origin.
std::optional<std::string> confirmNote(const SessionEntry& entry, bool sharesProcess,
                                       AppTheme theme, const Localizer& localizer) {
  const PlannedCommand plan = sleepPlan(entry, sharesProcess);
  switch (plan.kind()) {
    case PlannedCommand::Kind::cli:
    case PlannedCommand::Kind::signalTerminate:
      return std::nullopt;
    case PlannedCommand::Kind::stopElsewhere:
      // The planner's message is passed on as it is, without a choice between the two looks.
      return plan.as<PlannedCommand::StopElsewhere>()->message;
    case PlannedCommand::Kind::corvelSleep:
      return codexNoteFor(entry.origin, theme, localizer);
    default:
      return note(entry.origin, theme, localizer);
  }
}

std::optional<std::string> codexNote(const SessionEntry& entry, bool sharesProcess, AppTheme theme,
                                     const Localizer& localizer) {
  // Only a corvelSleep plan leaves the agent running as before; for other plans this sentence
  // would be untrue.
  if (sleepPlan(entry, sharesProcess).kind() != PlannedCommand::Kind::corvelSleep)
    return std::nullopt;
  return codexNoteFor(entry.origin, theme, localizer);
}

std::string note(SessionOrigin origin, AppTheme theme, const Localizer& localizer) {
  switch (origin) {
    case SessionOrigin::terminal:
      return themed(theme, localizer, "터미널에서 연 세션은 여기서 재울 수 없어요.",
                    "터미널에서 연 세션은 여기서 중지할 수 없어요.");
    case SessionOrigin::background:
      return themed(theme, localizer, "작업 정보가 없어서 여기서 재울 수 없어요.",
                    "작업 정보가 없어서 여기서 중지할 수 없어요.");
    case SessionOrigin::desktop:
      return themed(theme, localizer, "Claude 앱에서 연 세션은 여기서 재울 수 없어요.",
                    "Claude 앱에서 연 세션은 여기서 중지할 수 없어요.");
    case SessionOrigin::ide:
      return themed(theme, localizer, "IDE에서 연 세션은 여기서 재울 수 없어요.",
                    "IDE에서 연 세션은 여기서 중지할 수 없어요.");
    case SessionOrigin::codexApp:
      break;
  }
  // One text for both looks.
  return localizer.lookup("Codex 앱에서 멈춰 주세요");
}

// Swaps a finished message for its plain wording by comparing texts. The message must therefore
// have been localized in the same language as this localizer, and the dessert keys in the table
// must stay equal to those used where the failures are made. If one drifts apart, the plain look
// shows the dessert words.
std::string themedFailure(std::string_view message, AppTheme theme, const Localizer& localizer) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> plainFailures{{
      {"자고 있어요. 깨우면 다시 열려요", "종료된 세션이에요. 재개하면 다시 열려요"},
      {"Codex 프로세스를 확인하지 못해서 끄지 않았어요",
       "Codex 프로세스를 확인하지 못해서 중지하지 않았어요"},
      {"Codex를 끄지 못했어요", "Codex를 중지하지 못했어요"},
  }};
  if (theme == AppTheme::dessert) return std::string(message);
  for (const auto& [dessert, plain] : plainFailures)
    if (message == localizer.lookup(dessert)) return localizer.trc(plainContext, plain);
  // A message outside the table reads the same in both looks.
  return std::string(message);
}

// The dessert sentence has the name as its subject. In the plain one the name stands before "세션이",
// which already carries the particle, so the name gets none.
std::string codexStopQuestion(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return theme == AppTheme::dessert
             ? localizer.tr("%@ 일하는 중이에요. 재우면 하던 일이 멈춰요.",
                            named(name, Particle::subject, localizer))
             : localizer.trc(plainContext, "%@ 세션이 진행 중이에요. 중지하면 작업이 멈춰요.",
                             named(name, Particle::none, localizer));
}

std::string askAsleep(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return aboutOne(name, theme, localizer, "%@ 보내 줄까요?", "%@ 목록에서 뺄까요?");
}

std::string toast(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return aboutOne(name, theme, localizer, "%@ 보내 줬어요", "%@ 목록에서 뺐어요");
}

std::string stripOutToast(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return aboutOne(name, theme, localizer, "%@ 줄에서 뺐어요. 코르벨에는 그대로 있어요",
                  "%@ 줄에서 뺐어요");
}

std::string broughtBackToast(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return aboutOne(name, theme, localizer, "%@ 코르벨로 데려왔어요", "%@ 다시 목록에 넣었어요");
}

std::string stripInToast(std::string_view name, AppTheme theme, const Localizer& localizer) {
  return aboutOne(name, theme, localizer, "%@ 독 위 줄에 넣었어요", "%@ 줄에 넣었어요");
}

std::string keptNote(AppTheme theme, const Localizer& localizer) {
  return themed(theme, localizer, "세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.",
                "세션은 그대로예요. 목록에서 뺀 세션에서 되돌릴 수 있어요.");
}

std::optional<std::string> sentLabel(std::optional<Instant> hiddenAt, Instant now,
                                     const Calendar& calendar, AppTheme theme,
                                     const Localizer& localizer) {
  if (!hiddenAt) return std::nullopt;
  // Calendar days, not spans of 24 hours: a friend let go shortly before midnight can read as one
  // day ago soon after it.
  const std::int64_t days = calendar.daysBetween(*hiddenAt, now);
  // Also catches a negative count, when the let-go time lies after now.
  if (days < 1) return themed(theme, localizer, "오늘 보냈어요", "오늘 뺐어요");
  // Days 1 to 6 are counted and day 7 is the first to show a date. The count goes to the localizer
  // as a number, so that it can choose a plural form.
  if (days <= 6)
    return theme == AppTheme::dessert ? localizer.trnc(std::nullopt, "%ld일 전에 보냈어요", days)
                                      : localizer.trnc(plainContext, "%ld일 전에 뺐어요", days);
  // The date has no year, so friends let go on the same day of different years get the same label.
  return themed(theme, localizer, "보낸 날 %@", "뺀 날 %@",
                monthAndDay(calendar.parts(*hiddenAt), localizer));
}

}  // namespace LetGo
