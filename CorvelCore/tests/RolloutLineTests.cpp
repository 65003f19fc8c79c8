/*
 * Feeds single JSON lines to the RolloutLine readers and compares what they extract: a task event,
 * a timestamp or the reviewer setting. The readers take one line at a time and share no state in
 * these tests. A line that cannot be used gives nullopt instead of an exception, whether it is cut
 * off, of another kind or has a member of the wrong type.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Codex/RolloutLine.h"

namespace {

using RolloutLine::Task;

constexpr double tenOClock = 1714557600;  // 2024-05-01T10:00:00Z

TEST(RolloutLine, TaskEvents) {
  // The flag in Task is true for a start and false for both completion and abort. Offsets are
  // applied, so 19:00 at +09:00 equals 10:00 UTC, and the order of members does not matter. An
  // event without a readable time gives no task, since there would be no instant to report.
  const struct {
    std::string line;
    std::optional<Task> task;
  } cases[] = {
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{"type":"task_started"}})",
       Task{true, Instant(tenOClock)}},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00.250Z","payload":{"type":"task_complete","x":1}})",
       Task{false, Instant(tenOClock + 0.25)}},
      {R"({"timestamp":"2024-05-01T19:00:00+09:00","payload":{"type":"turn_aborted"},"type":"event_msg"})",
       Task{false, Instant(tenOClock)}},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{"type":"token_count"}})",
       std::nullopt},
      {R"({"type":"response_item","timestamp":"2024-05-01T10:00:00Z","payload":{"type":"task_started"}})",
       std::nullopt},
      {R"({"type":"event_msg","timestamp":"yesterday","payload":{"type":"task_started"}})",
       std::nullopt},
      {R"({"type":"event_msg","payload":{"type":"task_started"}})", std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z"})", std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{}})", std::nullopt},
      // A listed member of another type spoils the line; null counts as absent.
      {R"({"type":"event_msg","timestamp":1714557600,"payload":{"type":"task_started"}})",
       std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":"task_started"})",
       std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{"type":7}})",
       std::nullopt},
      {R"({"type":["event_msg"],"timestamp":"2024-05-01T10:00:00Z","payload":{"type":"task_started"}})",
       std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{"type":"task_started"},"extra":[1]})",
       Task{true, Instant(tenOClock)}},
      {R"(["event_msg"])", std::nullopt},
      {R"({"type":"event_msg","timestamp":"2024-05-01T10:00:00Z","payload":{"type":"task_sta)",
       std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RolloutLine::task(c.line), c.task) << c.line;
}

TEST(RolloutLine, Timestamps) {
  // The numeric type would spoil this line for task(), but timestamp() depends on its own member
  // alone.
  EXPECT_EQ(RolloutLine::timestamp(R"({"timestamp":"2024-05-01T10:00:00Z","type":5})"),
            Instant(tenOClock));
  // A negative offset lies behind UTC: 10:00:00.5 at -01:00 is 11:00:00.5 UTC, which is 3600.5
  // seconds after the constant.
  EXPECT_EQ(RolloutLine::timestamp(R"({"timestamp":"2024-05-01T10:00:00.5-01:00"})"),
            Instant(tenOClock + 3600.5));
  // A date and time without the T, the seconds and an offset is refused, not read as local time.
  EXPECT_FALSE(RolloutLine::timestamp(R"({"timestamp":"2024-05-01 10:00"})"));
  EXPECT_FALSE(RolloutLine::timestamp(R"({"timestamp":null})"));
  EXPECT_FALSE(RolloutLine::timestamp(R"({"timestamp":17})"));
  EXPECT_FALSE(RolloutLine::timestamp(R"({"type":"event_msg"})"));
  EXPECT_FALSE(RolloutLine::timestamp("not json"));
}

TEST(RolloutLine, TurnContextReviewer) {
  // There are three outcomes, and callers must keep them apart. True needs the exact,
  // case-sensitive value. False means a turn context that names another reviewer or none, with
  // null counting as none. Nullopt means that the line is no turn context or has a member of the
  // wrong type, so it says nothing about the reviewer.
  const struct {
    std::string line;
    std::optional<bool> autoReview;
  } cases[] = {
      {R"({"type":"turn_context","payload":{"approvals_reviewer":"auto_review"}})", true},
      {R"({"type":"turn_context","payload":{"approvals_reviewer":"user"}})", false},
      {R"({"type":"turn_context","payload":{"approvals_reviewer":"Auto_Review"}})", false},
      {R"({"type":"turn_context","payload":{"cwd":"/w"}})", false},
      {R"({"type":"turn_context","payload":{"approvals_reviewer":null}})", false},
      {R"({"type":"turn_context"})", false},
      {R"({"type":"turn_context","payload":{"approvals_reviewer":true}})", std::nullopt},
      {R"({"type":"turn_context","payload":[]})", std::nullopt},
      {R"({"type":"event_msg","payload":{"approvals_reviewer":"auto_review"}})", std::nullopt},
      {R"({"payload":{"approvals_reviewer":"auto_review"}})", std::nullopt},
  };
  // Comparing optionals keeps false and nullopt distinct, which a plain truth test would merge.
  for (const auto& c : cases) EXPECT_EQ(RolloutLine::autoReview(c.line), c.autoReview) << c.line;
}

}  // namespace
