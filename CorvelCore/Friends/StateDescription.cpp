/*
 * Turns a friend's record into the sentences and short labels that describe its state and where
 * its session runs. `text` takes one or two lines from firstLines and may add one on background
 * work; `status` joins short parts on a single line. `origin` gives a full sentence, while
 * originShort asks `place` first and falls back to its own labels. Nothing is kept between calls:
 * results depend on the record, the localizer and, where passed, the theme and time.
 */
#include "Friends/StateDescription.h"

#include <string_view>
#include <vector>

#include "Claude/IDEApp.h"
#include "State/AttentionKind.h"

namespace StateDescription {
namespace {

using Kind = CorvelState::Kind;

std::string ideName(const Friend& friendRecord) {
  return std::string(IDEApp::displayName(friendRecord.ideBundleId));
}

// The dessert and plain wordings of a first line. The plain one is looked up in the context
// "serious"; `unknown` has one wording for both looks.
struct Wording {
  std::string_view dessert;
  std::string_view plain;
  bool plainHasContext = true;
};

std::string worded(const Wording& wording, AppTheme theme, const Localizer& localizer) {
  // Any theme other than dessert gets the plain wording.
  if (theme == AppTheme::dessert) return localizer.tr(wording.dessert);
  if (!wording.plainHasContext) return localizer.tr(wording.plain);
  return localizer.trc("serious", wording.plain);
}

std::string withLine(std::string first, std::optional<std::string> second) {
  // Without a second text no line break is added, so the result never ends in an empty line.
  if (!second) return first;
  return first + "\n" + *second;
}

std::string firstLines(const Friend& friendRecord, AppTheme theme, const Localizer& localizer) {
  const CorvelState& state = friendRecord.state;
  // Leaves plainHasContext at true, so plain wordings given through `say` are looked up under
  // "serious".
  const auto say = [&](std::string_view dessert, std::string_view plain) {
    return worded({dessert, plain}, theme, localizer);
  };
  switch (state.kind()) {
    case Kind::needsAttention: {
      const bool approval = state.attention() == AttentionKind::approval;
      const std::string first = approval ? say("승인을 기다려요", "승인 대기 중이에요")
                                         : say("답을 기다려요", "답변 대기 중이에요");
      // The second line is the state's own text, used as a lookup key.
      return withLine(first, localizer.lookup(state.text()));
    }
    case Kind::trouble: {
      // The rules' default message would only repeat the first line.
      const bool defaultMessage = state.text() == "문제가 생겼어요";
      // The comparison uses the state's untranslated text, so the repeat is caught in every
      // display language.
      return withLine(
          say("문제가 생겼어요", "오류가 났어요"),
          defaultMessage ? std::nullopt : std::optional(localizer.lookup(state.text())));
    }
    case Kind::longRunning:
      // Without a detail the single line itself asks the user to take a look; with one, a shorter
      // line leaves room for the detail beneath it.
      if (!friendRecord.detail)
        return say("오래 일하고 있어요. 한번 봐 주세요", "오래 실행 중이에요. 확인해 보세요");
      return withLine(say("오래 일하고 있어요", "오래 실행 중이에요"), friendRecord.detail);
    case Kind::working:
      if (!friendRecord.detail) return say("열심히 일하고 있어요", "실행 중이에요");
      return withLine(say("일하고 있어요", "실행 중이에요"), friendRecord.detail);
    case Kind::scheduled: {
      // A scheduled state must carry a wake time, because it is dereferenced here directly.
      const std::string at = CorvelState::clock(*state.wakeTime());
      // Bypasses `say`, which has no way to pass the clock time for the placeholder.
      if (theme == AppTheme::dessert) return localizer.tr("%@에 다시 와서 이어서 해요", at);
      return localizer.trc("serious", "%@에 다시 확인하도록 예약했어요", at);
    }
    case Kind::newFriend:
      return say("방금 코르벨에 왔어요", "방금 시작했어요");
    case Kind::done:
      return say("일을 마쳤어요. 결과를 확인해 보세요", "작업을 마쳤어요. 결과를 확인해 보세요");
    case Kind::drowsy:
      return say("일을 마치고 꾸벅꾸벅 졸고 있어요", "작업을 마치고 대기 중이에요");
    case Kind::asleep:
      return say("세션이 꺼져서 자요", "세션이 종료됐어요");
    case Kind::deepSleep:
      return say("오랫동안 깊이 자고 있어요", "오래 전에 종료됐어요");
    case Kind::unknown:
      // The false makes the plain look use the lookup without context, so both looks share one
      // translation.
      return worded({"지금 상태를 알 수 없어요", "지금 상태를 알 수 없어요", false}, theme,
                    localizer);
  }
  // Each case above returns, so this serves only a value outside the listed kinds.
  return localizer.tr("지금 상태를 알 수 없어요");
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string line;
  for (const std::string& part : parts) {
    // The test is on the text built so far, not on the position: "a", "b" gives "a · b", while an
    // empty first part brings no leading separator.
    if (!line.empty()) line += separator;
    line += part;
  }
  return line;
}

constexpr std::string_view separator = " \u00B7 ";

}  // namespace

std::string text(const Friend& friendRecord, AppTheme theme, const Localizer& localizer) {
  std::string sentence = firstLines(friendRecord, theme, localizer);
  if (friendRecord.backgroundWork)
    sentence += "\n" + localizer.tr("백그라운드 작업이 끝나길 기다리고 있어요");
  return sentence;
}

std::string status(const Friend& friendRecord, Instant now, AppTheme theme,
                   const Localizer& localizer) {
  std::vector<std::string> parts{friendRecord.state.label(localizer, theme)};
  // A state with an unknown start simply has no elapsed part; the label and the background note
  // then stand side by side.
  if (friendRecord.stateSince)
    parts.push_back(CorvelState::elapsedLabel(now - *friendRecord.stateSince, localizer));
  if (friendRecord.backgroundWork) parts.push_back(localizer.tr("백그라운드 실행 중"));
  return joined(parts, separator);
}

std::string origin(const Friend& friendRecord, const Localizer& localizer) {
  std::string line;
  switch (friendRecord.origin) {
    case SessionOrigin::terminal:
      line = localizer.tr("터미널에서 열었어요");
      break;
    case SessionOrigin::background:
      line = localizer.tr("백그라운드에서 돌아요");
      break;
    case SessionOrigin::desktop:
      line = localizer.tr("Claude 앱에서 열었어요");
      break;
    case SessionOrigin::ide:
      line = localizer.tr("%@에서 열었어요", ideName(friendRecord));
      break;
    case SessionOrigin::codexApp:
      line = localizer.tr("Codex 앱에서 열었어요");
      break;
  }
  // Added whatever the origin, so remote control shows for every kind of session.
  if (friendRecord.remoteControl) line += std::string(separator) + localizer.tr("원격 제어 켜짐");
  return line;
}

std::optional<std::string> place(const Friend& friendRecord, const Localizer& localizer) {
  // A Codex session gets a place for each listed origin; background and desktop share the terminal
  // wording.
  if (friendRecord.provider == SessionProvider::codex) {
    switch (friendRecord.origin) {
      case SessionOrigin::ide:
        return localizer.tr("Codex · %@", ideName(friendRecord));
      case SessionOrigin::codexApp:
        return localizer.tr("Codex 앱");
      case SessionOrigin::terminal:
      case SessionOrigin::background:
      case SessionOrigin::desktop:
        return localizer.tr("Codex · 터미널");
    }
  }
  // For other providers only an IDE is worth a name here; the empty result tells originShort to
  // choose a label itself.
  if (friendRecord.origin == SessionOrigin::ide) return ideName(friendRecord);
  return std::nullopt;
}

std::string originShort(const Friend& friendRecord, const Localizer& localizer) {
  // Must come before the switch, which does not look at the provider: a Codex session in the
  // background would otherwise lose its Codex label.
  if (const std::optional<std::string> shown = place(friendRecord, localizer)) return *shown;
  switch (friendRecord.origin) {
    case SessionOrigin::background:
      return localizer.trc("serious", "백그라운드");
    case SessionOrigin::desktop:
      return localizer.trc("serious", "Claude 앱");
    case SessionOrigin::terminal:
    case SessionOrigin::codexApp:
    // `place` has already answered for an IDE, so this case only completes the switch; the
    // terminal label below serves what is left.
    case SessionOrigin::ide:
      break;
  }
  return localizer.trc("serious", "터미널");
}

}  // namespace StateDescription
