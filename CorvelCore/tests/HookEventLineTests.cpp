/*
 * Tests how one line of the hook event log is read and how it is shortened. A line is a time, a
 * tab and a JSON object; HookEventLog::parse turns it into an event or nothing, and
 * HookEventLog::shortLine rewrites it in a compact form or refuses it. The two must agree, because
 * a compacted line is read later in place of the stored one. The tables therefore go through the
 * same odd values on both sides: counts of the wrong type, unknown providers, out-of-range process
 * numbers and deep nesting.
 */
#include <string>

#include <gtest/gtest.h>

#include "HookEvents/HookEventLog.h"
#include "NestedJSON.h"

namespace {

// The extra text goes into the object as it stands, so it must start with a comma. The gap after
// the time in these raw strings is a real tab, which the parser needs.
std::string stop(const std::string& extra) {
  return R"(1700000000.5	{"hook_event_name":"Stop","session_id":"s")" + extra + "}";
}

std::string codex(const std::string& process) {
  return R"(1	{"hook_event_name":"PermissionRequest","session_id":"t","provider":"codex")" +
         process + "}";
}

TEST(HookEventLogParse, AMinimalLine) {
  EXPECT_EQ(HookEventLog::parse(stop("")),
            (HookEvent{Instant(1'700'000'000.5), HookKind::stop, "s", std::nullopt, std::nullopt,
                       SessionProvider::claude, std::nullopt}));
  // An empty session id still gives an event here, while shortLine refuses such a line.
  const auto empty =
      HookEventLog::parse("2\t{\"hook_event_name\":\"SessionEnd\",\"session_id\":\"\"}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->sessionId, "");
  EXPECT_EQ(empty->kind, HookKind::sessionEnd);
}

// White space around the time is ignored and a sign, a bare fraction and an exponent are accepted,
// but the whole text must be one finite decimal number. So 5 s, 0x10 and 1,5 give no event, and
// neither does 1e999, which overflows a double.
TEST(HookEventLogParse, TheTimeBeforeTheTab) {
  const std::string record = R"({"hook_event_name":"Stop","session_id":"s"})";
  const struct {
    const char* time;
    std::optional<double> seconds;
  } cases[] = {
      {"1700000000.100", 1'700'000'000.1},
      {"  1.7e9  ", 1.7e9},
      {"1.7E+9", 1.7e9},
      {"+5", 5},
      {"-5", -5},
      {".5", 0.5},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"-infinity", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0.0", std::nullopt},
      {"+-5", std::nullopt},
      {"1e999", std::nullopt},
      {"5 s", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto event = HookEventLog::parse(std::string(c.time) + "\t" + record);
    // Must end the test on a mismatch, because the code below dereferences the expected seconds as
    // soon as there is an event.
    ASSERT_EQ(event.has_value(), c.seconds.has_value()) << c.time;
    if (event) {
      EXPECT_EQ(event->time, Instant(*c.seconds)) << c.time;
    }
  }
}

// Event names are matched exactly, so stop in lower case is unknown. A provider that is present
// must be a known name: null, an empty string or Claude with a capital rejects the line instead of
// counting as absent.
TEST(HookEventLogParse, LinesThatGiveNoEvent) {
  for (const std::string& line : {
           std::string(R"(1 {"hook_event_name":"Stop","session_id":"s"})"),  // no tab
           std::string(R"(abc	{"hook_event_name":"Stop","session_id":"s"})"),
           std::string("1\t[1,2]"),
           std::string("1\t\"Stop\""),
           std::string("1\t{"),
           std::string("1\t"),
           std::string(R"(1	{"hook_event_name":"SubagentStop","session_id":"s"})"),
           std::string(R"(1	{"hook_event_name":"stop","session_id":"s"})"),
           std::string(R"(1	{"hook_event_name":5,"session_id":"s"})"),
           std::string(R"(1	{"session_id":"s"})"),
           std::string(R"(1	{"hook_event_name":"Stop","session_id":5})"),
           std::string(R"(1	{"hook_event_name":"Stop"})"),
           stop(R"(,"provider":"Claude")"),
           stop(R"(,"provider":5)"),
           stop(R"(,"provider":null)"),
           stop(R"(,"provider":"")"),
       })
    EXPECT_FALSE(HookEventLog::parse(line)) << line;
}

TEST(HookEventLogParse, Providers) {
  // Without a provider the event belongs to Claude, which is why the short form can leave that
  // name out.
  EXPECT_EQ(HookEventLog::parse(stop(""))->provider, SessionProvider::claude);
  EXPECT_EQ(HookEventLog::parse(stop(R"(,"provider":"claude")"))->provider,
            SessionProvider::claude);
  EXPECT_EQ(HookEventLog::parse(stop(R"(,"provider":"codex")"))->provider, SessionProvider::codex);
}

// A stored count comes first, as a number or as text with spaces around it, and 2.7 is cut to 2.
// If it is unusable, such as true or x, the running entries of the task list are counted: one
// running and one done give 1. An empty list gives 0, but a list holding something other than
// objects gives no count.
TEST(HookEventLogParse, BackgroundTasksOfAStop) {
  const std::string running = R"(,"background_tasks":[{"status":"running"},{"status":"done"}])";
  const struct {
    std::string extra;
    std::optional<std::int64_t> tasks;
  } cases[] = {
      {R"(,"active_background_tasks":"3")", 3},
      {R"(,"active_background_tasks":" 4 ")", 4},
      {R"(,"active_background_tasks":2)", 2},
      {R"(,"active_background_tasks":2.7)", 2},
      {R"(,"active_background_tasks":true)", std::nullopt},
      {R"(,"active_background_tasks":true)" + running, 1},
      {R"(,"active_background_tasks":"x")" + running, 1},
      {R"(,"active_background_tasks":5)" + running, 5},
      {running, 1},
      {R"(,"background_tasks":[])", 0},
      {R"(,"background_tasks":[1])", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HookEventLog::parse(stop(c.extra))->activeBackgroundTasks, c.tasks) << c.extra;
  // The count is read for a Stop but not for a Notification, even when the line carries a valid
  // one.
  const auto notification = HookEventLog::parse(
      R"(1	{"hook_event_name":"Notification","session_id":"s","active_background_tasks":3})");
  EXPECT_EQ(notification->activeBackgroundTasks, std::nullopt);
}

TEST(HookEventLogParse, MessageOfEveryKind) {
  EXPECT_EQ(HookEventLog::parse(
                R"(1	{"hook_event_name":"StopFailure","session_id":"s","message":"boom"})")
                ->message,
            "boom");
  EXPECT_EQ(HookEventLog::parse(
                R"(1	{"hook_event_name":"Notification","session_id":"s","message":"needs you"})")
                ->message,
            "needs you");
  // A message that is not a string is passed over, and the one inside error is taken instead.
  EXPECT_EQ(
      HookEventLog::parse(
          R"(1	{"hook_event_name":"StopFailure","session_id":"s","message":3,"error":{"message":"inner"}})")
          ->message,
      "inner");
  EXPECT_EQ(HookEventLog::parse(stop(""))->message, std::nullopt);
}

// The process needs both a whole pid from 1 to 2147483647 and a start above zero. 12.0 passes as
// 12, while 12.5, true and the text 12 do not. One bad half drops the whole process.
TEST(HookEventLogParse, CodexProcessOfACodexLine) {
  const struct {
    std::string process;
    std::optional<CodexProcess> expected;
  } cases[] = {
      {R"(,"codex_pid":12,"codex_start":1700000000.123456)",
       CodexProcess{12, 1'700'000'000.123456}},
      {R"(,"codex_pid":12.0,"codex_start":5)", CodexProcess{12, 5}},
      {R"(,"codex_pid":2147483647,"codex_start":5)", CodexProcess{2'147'483'647, 5}},
      {R"(,"codex_pid":12.5,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":0,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":-1,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":-2147483648,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":2147483648,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":true,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":"12","codex_start":5)", std::nullopt},
      {R"(,"codex_start":5)", std::nullopt},
      {R"(,"codex_pid":12,"codex_start":0)", std::nullopt},
      {R"(,"codex_pid":12,"codex_start":-1)", std::nullopt},
      {R"(,"codex_pid":12,"codex_start":false)", std::nullopt},
      {R"(,"codex_pid":12)", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto event = HookEventLog::parse(codex(c.process));
    ASSERT_TRUE(event) << c.process;  // the event stands either way
    EXPECT_EQ(event->codexProcess, c.expected) << c.process;
  }
  // The same two members on a line without the codex provider are ignored.
  EXPECT_EQ(HookEventLog::parse(stop(R"(,"codex_pid":12,"codex_start":5)"))->codexProcess,
            std::nullopt);
}

// The short form writes the time with three decimals, sorts the keys and ends with a line feed. It
// drops the prompt, the Claude provider, a Notification's message and a codex process that reading
// would reject. An event name that parse does not know, such as SubagentStop, is kept. Lines
// without a usable time, session id, event name or provider give nothing.
TEST(HookEventLogShortLine, CanonicalShortForm) {
  const struct {
    std::string stored;
    std::optional<std::string> compacted;
  } cases[] = {
      {R"(1700000000.1	{"hook_event_name":"Stop","session_id":"s","provider":"claude","prompt":"x","active_background_tasks":"3"})",
       "1700000000.100\t{\"active_background_tasks\":\"3\",\"hook_event_name\":\"Stop\",\"session_"
       "id\":\"s\"}\n"},
      {R"( 2 	{"hook_event_name":"SubagentStop","session_id":"s"})",
       "2.000\t{\"hook_event_name\":\"SubagentStop\",\"session_id\":\"s\"}\n"},
      {R"(3	{"hook_event_name":"PermissionRequest","provider":"codex","session_id":"t","codex_pid":12,"codex_start":1700000000.123456})",
       "3.000\t{\"codex_pid\":12,\"codex_start\":1700000000.123456,\"hook_event_name\":"
       "\"PermissionRequest\",\"provider\":\"codex\",\"session_id\":\"t\"}\n"},
      {R"(3	{"hook_event_name":"PermissionRequest","provider":"codex","session_id":"t","codex_pid":0,"codex_start":5})",
       "3.000\t{\"hook_event_name\":\"PermissionRequest\",\"provider\":\"codex\",\"session_id\":"
       "\"t\"}\n"},
      {R"(4	{"hook_event_name":"Notification","session_id":"s","message":"m"})",
       "4.000\t{\"hook_event_name\":\"Notification\",\"session_id\":\"s\"}\n"},
      // Reading takes the stored count before the task list, so compaction keeps it too.
      {R"(5	{"hook_event_name":"Stop","session_id":"s","active_background_tasks":9,"background_tasks":[{"status":"running"}]})",
       "5.000\t{\"active_background_tasks\":9,\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}"
       "\n"},
      {R"(5	{"hook_event_name":"Stop","session_id":"s","active_background_tasks":[],"background_tasks":[{"status":"running"}]})",
       "5.000\t{\"active_background_tasks\":1,\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}"
       "\n"},
      // More than six decimals stay as reading takes them, not rounded to six.
      {R"(3	{"hook_event_name":"Stop","provider":"codex","session_id":"t","codex_pid":12,"codex_start":1700000000.1234567})",
       "3.000\t{\"codex_pid\":12,\"codex_start\":1700000000.1234567,\"hook_event_name\":"
       "\"Stop\",\"provider\":\"codex\",\"session_id\":\"t\"}\n"},
      {R"(6	{"hook_event_name":"Stop","session_id":"s","active_background_tasks":true})",
       "6.000\t{\"active_background_tasks\":true,\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}"
       "\n"},
      {R"(1	{"hook_event_name":"Stop","session_id":""})", std::nullopt},
      {R"(1	{"hook_event_name":"","session_id":"s"})", std::nullopt},
      {R"(1 {"hook_event_name":"Stop","session_id":"s"})", std::nullopt},
      {R"(abc	{"hook_event_name":"Stop","session_id":"s"})", std::nullopt},
      {R"(1	{"hook_event_name":"Stop","session_id":"s","provider":"Claude"})", std::nullopt},
      {R"(1	{"hook_event_name":"Stop","session_id":"s","provider":5})", std::nullopt},
      {"1\t[\"Stop\"]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HookEventLog::shortLine(c.stored), c.compacted) << c.stored;

  // The message of a StopFailure survives compaction, but only its first 300 characters: 500 go in
  // and 300 come out.
  const std::string longMessage(500, 'm');
  const auto failure = HookEventLog::shortLine(
      R"(7	{"hook_event_name":"StopFailure","session_id":"s","message":")" + longMessage +
      "\"}");
  EXPECT_EQ(failure, "7.000\t{\"hook_event_name\":\"StopFailure\",\"message\":\"" +
                         std::string(300, 'm') + "\",\"session_id\":\"s\"}\n");
}

TEST(HookEventLogShortLine, AStoredValueAtTheDepthLimitIsKeptAsItStands) {
  // The enclosing object is a level too, so 63 arrays inside it make 64, the deepest line still
  // accepted.
  const std::string tasks = nestedArrays(63);
  EXPECT_EQ(HookEventLog::shortLine(stop(R"(,"active_background_tasks":)" + tasks)),
            "1700000000.500\t{\"active_background_tasks\":" + tasks +
                ",\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}\n");
}

TEST(HookEventLogShortLine, ALineNestedTooDeepIsReadByNeitherParseNorCompaction) {
  // Compaction copies and writes a stored value recursively: this deep, it would overflow the
  // stack, and dropping only the deep member would rewrite what the line says.
  for (const auto depth : tooDeepDepths) {
    // One array fewer than the depth under test, because the object around it adds the missing
    // level.
    const std::string line = stop(R"(,"active_background_tasks":)" + nestedArrays(depth - 1));
    EXPECT_FALSE(HookEventLog::parse(line)) << depth;
    EXPECT_FALSE(HookEventLog::shortLine(line)) << depth;
  }
}

}  // namespace
