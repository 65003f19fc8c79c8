#include "Terminal/TerminalScriptFailure.h"

#include <utility>

#include "L10n/L10n.h"

TerminalScriptFailure::TerminalScriptFailure(std::optional<std::int32_t> number,
                                             std::optional<std::string> message) {
  if (number == notPermittedNumber) {
    kind = Kind::notPermitted;
  } else if (number == timedOutNumber) {
    kind = Kind::timedOut;
  } else {
    detail = message ? std::move(*message) : L10n::tr("알 수 없는 오류");
  }
}

std::string TerminalScriptFailure::message(std::string_view app) const {
  switch (kind) {
    case Kind::notPermitted:
      return L10n::tr(
          "토바브룩이 %@ 앱을 쓰도록 허락해 주세요. 시스템 설정의 자동화에서 Tovabrook 아래 %@을 "
          "켜면 돼요",
          app, app);
    case Kind::timedOut:
      return L10n::tr("%@ 앱이 응답하지 않아요. 앱을 껐다 켠 뒤 다시 눌러 주세요", app);
    case Kind::other:
      break;
  }
  return L10n::tr("터미널을 열지 못했어요: %@", detail);
}
