/*
 * Pins down the values hook events are made of: the names of the event kinds, the JSON form of a
 * Codex process and the equality of whole events. The tests work in memory and share no state.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HookEvents/CodexProcess.h"
#include "HookEvents/HookEvent.h"
#include "HookEvents/HookKind.h"

namespace {

using Json = nlohmann::json;

TEST(HookKind, NineCasesWithTheAgentsEventNames) {
  const char* names[] = {"SessionStart",      "SessionEnd",   "Stop",
                         "StopFailure",       "Notification", "UserPromptSubmit",
                         "PermissionRequest", "PostToolUse",  "Interrupt"};
  const auto cases = allCases<HookKind>();
  ASSERT_EQ(cases.size(), 9u);
  // Position counts as well: names[i] has to be the text of the i-th case, so reordering either
  // list breaks this loop.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(toString(cases[i]), names[i]);
    EXPECT_EQ(fromString<HookKind>(names[i]), cases[i]);
  }
  // Matching is exact, so a lower-case letter, a trailing space or empty text gives no kind.
  for (const char* other : {"stop", "SubagentStop", "", "Stop "})
    EXPECT_FALSE(fromString<HookKind>(other)) << other;
}

TEST(CodexProcessJSON, RoundTripsAndRejectsWhatIsNoProcess) {
  const CodexProcess process{4242, 1700000000.25};
  EXPECT_EQ(CodexProcessJSON::encode(process),
            Json::parse(R"({"pid":4242,"start":1700000000.25})"));
  EXPECT_EQ(CodexProcessJSON::decode(CodexProcessJSON::encode(process)), process);
  // 7.0 has no fraction and passes as a pid, while 1.5 below is refused.
  EXPECT_EQ(CodexProcessJSON::decode(Json::parse(R"({"pid":7.0,"start":3})")),
            (CodexProcess{7, 3}));
  // 2147483648 is one above the largest signed 32-bit value.
  for (const char* text : {R"({"pid":1.5,"start":1})", R"({"pid":2147483648,"start":1})",
                           R"({"pid":true,"start":1})", R"({"pid":"1","start":1})",
                           R"({"pid":1,"start":"1"})", R"({"start":1})", R"({"pid":1})", "[1,2]"})
    EXPECT_FALSE(CodexProcessJSON::decode(Json::parse(text))) << text;
}

TEST(HookEvent, ComparesFieldByField) {
  const HookEvent base{
      Instant(10),       HookKind::stop, "s", std::nullopt, 2, SessionProvider::codex,
      CodexProcess{5, 1}};
  HookEvent other = base;
  EXPECT_EQ(other, base);
  other.codexProcess->start = 1.5;
  EXPECT_NE(other, base);
  other = base;
  other.activeBackgroundTasks.reset();
  EXPECT_NE(other, base);
}

}  // namespace
