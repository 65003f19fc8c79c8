/*
 * Checks how an AppleScript error number and its optional detail become a kind of failure, and how
 * that kind picks the message shown. The expected messages go through the same translation call,
 * so they hold in any language; only the last block compares literal text.
 */
#include <gtest/gtest.h>

#include "L10n/L10n.h"
#include "Terminal/TerminalScriptFailure.h"

namespace {

using Kind = TerminalScriptFailure::Kind;

TEST(TerminalScriptFailure, FromTheErrorNumber) {
  EXPECT_EQ(TerminalScriptFailure(-1743, "denied").kind, Kind::notPermitted);
  // A refused permission drops the detail, so the two compare equal.
  EXPECT_EQ(TerminalScriptFailure(-1743, "denied"), TerminalScriptFailure(-1743, std::nullopt));
  EXPECT_EQ(TerminalScriptFailure(-1712, "late").kind, Kind::timedOut);
  const TerminalScriptFailure other(-2700, "boom");
  EXPECT_EQ(other.kind, Kind::other);
  EXPECT_EQ(other.detail, "boom");
  // No number at all is also `other`, and equality with -2700 shows that the number itself isn't
  // kept.
  EXPECT_EQ(TerminalScriptFailure(std::nullopt, "boom"), other);
}

TEST(TerminalScriptFailure, Messages) {
  EXPECT_EQ(TerminalScriptFailure(-1, "no such file").message("Terminal"),
            L10n::tr("터미널을 열지 못했어요: %@", "no such file"));
  EXPECT_EQ(TerminalScriptFailure(std::nullopt, std::nullopt).message("Terminal"),
            L10n::tr("터미널을 열지 못했어요: %@", L10n::tr("알 수 없는 오류")));
  EXPECT_EQ(TerminalScriptFailure(-1712, std::nullopt).message("iTerm"),
            L10n::tr("%@ 앱이 응답하지 않아요. 앱을 껐다 켠 뒤 다시 눌러 주세요", "iTerm"));
  // The name is passed twice because the text has two placeholders.
  EXPECT_EQ(TerminalScriptFailure(-1743, std::nullopt).message("iTerm"),
            L10n::tr("토바브룩이 %@ 앱을 쓰도록 허락해 주세요. 시스템 설정의 자동화에서 "
                     "Tovabrook 아래 %@을 켜면 돼요",
                     "iTerm", "iTerm"));
  if (L10n::isKorean()) {
    EXPECT_EQ(TerminalScriptFailure(-1, "x").message("Terminal"), "터미널을 열지 못했어요: x");
    EXPECT_EQ(TerminalScriptFailure(-1743, "").message("iTerm"),
              "토바브룩이 iTerm 앱을 쓰도록 허락해 주세요. 시스템 설정의 자동화에서 Tovabrook "
              "아래 iTerm을 켜면 돼요");
  }
}

}  // namespace
