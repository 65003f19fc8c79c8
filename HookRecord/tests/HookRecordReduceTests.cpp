/*
 * Checks how a hook payload becomes one line of the log: the time with three decimals, a tab, a
 * JSON object with sorted keys, a newline. lineOf runs the whole path from the payload's text and
 * recordOf parses the object back out of that line. Other tests call reduce,
 * activeBackgroundTasks, errorMessage or the line overload for ready-made fields directly. Where a
 * whole line is compared, any change in key order, number format or escaping fails the test.
 */
#include <gtest/gtest.h>

#include "FileText.h"
#include "HookRecord.h"
#include "NestedJSON.h"

namespace {

using Json = nlohmann::json;

// The time has a fourth decimal, so the lines below, which begin with 1700000000.123, also show
// that it is cut to three.
std::optional<std::string> lineOf(std::string_view payload,
                                  std::optional<std::string> provider = std::nullopt,
                                  std::optional<HookRecord::CodexProcess> codex = std::nullopt) {
  return HookRecord::line(payload, 1700000000.1234, provider, codex);
}

Json recordOf(const std::string& payload, std::optional<std::string> provider = std::nullopt,
              std::optional<HookRecord::CodexProcess> codex = std::nullopt) {
  const auto line = lineOf(payload, std::move(provider), codex);
  // Null marks a payload that gave no line; contains() answers false on it instead of throwing.
  if (!line) return nullptr;
  // The time holds no tab, so the first one is the separator. The newline at the end is white
  // space to the parser.
  const auto tab = line->find('\t');
  return Json::parse(line->substr(tab + 1));
}

std::string repeated(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

TEST(HookRecordLine, StopExampleByteForByte) {
  const std::string payload =
      R"({"hook_event_name":"Stop","session_id":"abc/def","prompt":"secret","background_tasks":[)"
      R"({"status":"running"},{"status":"running","type":"monitor","description":"live updates for artifact x"},)"
      R"({"status":"Running"}]})";
  // One task of three counts. The second is a monitor with a live updates description, which is
  // left out, and the third says "Running" with a capital. The prompt does not reach the line.
  EXPECT_EQ(lineOf(payload),
            "1700000000.123\t{\"active_background_tasks\":1,\"hook_event_name\":\"Stop\","
            "\"session_id\":\"abc/def\"}\n");
}

TEST(HookRecordLine, CodexMembersInKeyOrder) {
  const auto line = lineOf(R"({"hook_event_name":"PermissionRequest","session_id":"t1"})",
                           "codex", HookRecord::CodexProcess{4242, 1767170000.25});
  // The start is a bare number with six decimals, so .25 becomes .250000, and the codex members
  // take their places in the alphabetical order of the keys.
  EXPECT_EQ(line, "1700000000.123\t{\"codex_pid\":4242,\"codex_start\":1767170000.250000,"
                  "\"hook_event_name\":\"PermissionRequest\",\"provider\":\"codex\","
                  "\"session_id\":\"t1\"}\n");
}

TEST(HookRecordLine, CodexStartIsTheSixDigitDecimal) {
  // 0.1 + 0.2 has no short binary form; the stored token must still be its %.6f text.
  const auto line = lineOf(R"({"hook_event_name":"Stop","session_id":"s"})", "codex",
                           HookRecord::CodexProcess{7, 1767170000.1 + 0.0000004});
  ASSERT_TRUE(line);
  // The added 0.0000004 is less than half of the sixth decimal's unit, so rounding removes it.
  EXPECT_NE(line->find("\"codex_start\":1767170000.100000,"), std::string::npos) << *line;
}

TEST(HookRecordLine, AStoredStartIsWrittenSoThatItReadsBackExactly) {
  // Compaction writes a start it read; six decimals would change it.
  const Json fields = {{"codex_start", 1700000000.1234567}, {"codex_pid", 7}};
  // Six decimals would end in .123457 and read back as a different number, so the longer form is
  // kept.
  EXPECT_EQ(HookRecord::line(1, fields),
            "1.000\t{\"codex_pid\":7,\"codex_start\":1700000000.1234567}\n");
  // With six decimals this start would turn into zero. It is also written out in full, not with an
  // exponent.
  EXPECT_EQ(HookRecord::line(1, {{"codex_start", 0.0000001}}),
            "1.000\t{\"codex_start\":0.0000001}\n");
  // 5.25 loses nothing in six decimals, so it keeps the usual form.
  EXPECT_EQ(HookRecord::line(1, {{"codex_start", 5.25}}), "1.000\t{\"codex_start\":5.250000}\n");
}

TEST(HookRecordLine, PayloadsThatGiveNoLine) {
  // A line needs a JSON object in which both the event name and the session id are non-empty
  // strings. The last payload has both, but its id holds a byte that is not UTF-8.
  for (const char* payload : {"", "not json", "[1,2]", "\"text\"", "42", "{}",
                              R"({"session_id":"s"})", R"({"hook_event_name":"Stop"})",
                              R"({"hook_event_name":"","session_id":"s"})",
                              R"({"hook_event_name":"Stop","session_id":""})",
                              R"({"hook_event_name":5,"session_id":"s"})",
                              R"({"hook_event_name":"Stop","session_id":["s"]})",
                              "{\"hook_event_name\":\"Stop\",\"session_id\":\"\xff\"}"}) {
    EXPECT_FALSE(lineOf(payload)) << payload;
  }
}

TEST(HookRecordLine, EscapesButKeepsSlashesAndUnicode) {
  // In the raw literal \t and \n are JSON escapes: parsing turns them into a real tab and newline,
  // and writing has to escape them again.
  const auto line = lineOf(R"({"hook_event_name":"StopFailure","session_id":"a/b","message":"x\ty\nz \"q\" \\ 한글"})");
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "1700000000.123\t{\"hook_event_name\":\"StopFailure\",\"message\":"
                   "\"x\\ty\\nz \\\"q\\\" \\\\ 한글\",\"session_id\":\"a/b\"}\n");
  // The log is read by lines, so whatever the message holds, the only newline may be the last
  // byte.
  EXPECT_EQ(line->find('\n'), line->size() - 1);
}

TEST(HookRecordLine, TimeIsFixedWithThreeDigits) {
  const Json fields = {{"hook_event_name", "Stop"}, {"session_id", "s"}};
  EXPECT_EQ(HookRecord::line(1.0, fields)->substr(0, 6), "1.000\t");
  // A large time must not switch to exponent form.
  EXPECT_EQ(HookRecord::line(1e12 + 0.5, fields)->substr(0, 18), "1000000000000.500\t");
  // Fields have to be an object; an array gives no line.
  EXPECT_FALSE(HookRecord::line(1.0, Json::array()));
}

TEST(HookRecordReduce, CutsKeepWholeCharacters) {
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // ZWJ
  const std::string accented = "e\xCC\x81";  // e + combining acute
  struct Cut {
    std::string event, session, message;
    std::string wantEvent, wantSession, wantMessage;
  };
  // The limits are 64 characters for the event, 128 for the session and 300 for the message,
  // counted in clusters and not in bytes. The second case puts a cluster of several code points
  // right on each limit, where it must stay whole: 63 letters and the family make 64, and "tail"
  // is dropped.
  const std::vector<Cut> cuts = {
      {std::string(70, 'E'), std::string(200, 's'), std::string(500, 'm'), std::string(64, 'E'),
       std::string(128, 's'), std::string(300, 'm')},
      {std::string(63, 'E') + family + "tail", std::string(127, 's') + accented + "x",
       std::string(299, 'm') + family + family, std::string(63, 'E') + family,
       std::string(127, 's') + accented, std::string(299, 'm') + family},
      {repeated(family, 70), repeated(accented, 130), repeated(family, 301), repeated(family, 64),
       repeated(accented, 128), repeated(family, 300)},
  };
  for (const auto& cut : cuts) {
    const Json payload = {{"hook_event_name", cut.event},
                          {"session_id", cut.session},
                          {"message", cut.message}};
    const auto fields = HookRecord::reduce(payload, std::nullopt, std::nullopt);
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)["hook_event_name"], cut.wantEvent);
    EXPECT_EQ((*fields)["session_id"], cut.wantSession);
    EXPECT_FALSE(fields->contains("message")) << "message is for StopFailure only";

    // The same texts under the one event that keeps its message, so the message limit can be seen
    // as well.
    Json failure = payload;
    failure["hook_event_name"] = "StopFailure";
    EXPECT_EQ(HookRecord::reduce(failure, std::nullopt, std::nullopt)->at("message"),
              cut.wantMessage);
  }
}

TEST(HookRecordReduce, MembersOnlyForTheirEvent) {
  const auto stop = recordOf(R"({"hook_event_name":"Stop","session_id":"s","message":"m","background_tasks":[]})");
  // An empty list is written as a count of 0, not left out, while the message is dropped because
  // the event is Stop.
  EXPECT_EQ(stop, (Json{{"active_background_tasks", 0}, {"hook_event_name", "Stop"}, {"session_id", "s"}}));
  const auto failure = recordOf(R"({"hook_event_name":"StopFailure","session_id":"s","message":"m","background_tasks":[]})");
  EXPECT_EQ(failure, (Json{{"hook_event_name", "StopFailure"}, {"message", "m"}, {"session_id", "s"}}));
  // Event names are matched with their case: "stop" is still recorded, but without the count that
  // belongs to Stop.
  const auto stopping = recordOf(R"({"hook_event_name":"stop","session_id":"s","background_tasks":[]})");
  EXPECT_FALSE(stopping.contains("active_background_tasks"));
}

TEST(HookRecordReduce, ProviderRules) {
  const std::string payload = R"({"hook_event_name":"Stop","session_id":"s"})";
  struct ProviderCase {
    std::optional<std::string> provider;
    std::optional<HookRecord::CodexProcess> codex;
    bool wantProvider;
    bool wantCodexFields;
  };
  // The provider is written only when it is exactly "codex". The pid and start go in together or
  // not at all, and need that provider and values above zero. A codex payload with an unusable
  // process still keeps its provider.
  const std::vector<ProviderCase> cases = {
      {std::nullopt, HookRecord::CodexProcess{5, 10}, false, false},
      {"claude", HookRecord::CodexProcess{5, 10}, false, false},
      {"Codex", HookRecord::CodexProcess{5, 10}, false, false},
      {"codex", std::nullopt, true, false},
      {"codex", HookRecord::CodexProcess{0, 10}, true, false},
      {"codex", HookRecord::CodexProcess{-3, 10}, true, false},
      {"codex", HookRecord::CodexProcess{5, 0}, true, false},
      {"codex", HookRecord::CodexProcess{5, 10}, true, true},
  };
  for (const auto& c : cases) {
    const auto record = recordOf(payload, c.provider, c.codex);
    EXPECT_EQ(record.contains("provider"), c.wantProvider) << c.provider.value_or("none");
    EXPECT_EQ(record.contains("codex_pid"), c.wantCodexFields);
    EXPECT_EQ(record.contains("codex_start"), c.wantCodexFields);
  }
}

TEST(HookRecordActiveBackgroundTasks, Counting) {
  // No count means the value is not a list of objects: a single entry of another type voids the
  // whole count, even beside a running task. An object with a missing or odd status is merely not
  // counted. A running monitor is left out only if its type and its live updates description both
  // fit, so a monitor without a description counts, as does a numeric type.
  const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases = {
      {"null", std::nullopt},
      {R"("text")", std::nullopt},
      {"[1]", std::nullopt},
      {R"([{"status":"running"},2])", std::nullopt},
      {"[]", 0},
      {R"([{"status":"running"},{"status":"running","type":"shell"},)"
       R"({"status":"running","type":"monitor","description":"live updates for artifact a"}])",
       2},
      {R"([{"status":"running","type":"monitor","description":"tail -f log"}])", 1},
      {R"([{"status":"running","type":"monitor"}])", 1},
      {R"([{"status":"running","type":7,"description":"live updates for artifact a"}])", 1},
      {R"([{"status":"Running"},{"status":"done"},{"status":1},{}])", 0},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(HookRecord::activeBackgroundTasks(Json::parse(text)), want) << text;
}

TEST(HookRecordErrorMessage, FirstTextThatApplies) {
  // A message that is text wins even when empty, so the second row gives "" and not "e"; a number
  // in its place is passed over. A non-empty last_assistant_message goes before the error
  // "unknown", while an empty one leaves the error standing.
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
      {R"({"message":"m","last_assistant_message":"l","error":"e"})", "m"},
      {R"({"message":"","error":"e"})", ""},
      {R"({"message":4,"error":{"message":"x"}})", "x"},
      {R"({"error":"unknown","last_assistant_message":"API Error: 400"})", "API Error: 400"},
      {R"({"error":"unknown","last_assistant_message":""})", "unknown"},
      {R"({"error":{"message":5}})", std::nullopt},
      {R"({"last_assistant_message":3})", std::nullopt},
      {"{}", std::nullopt},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(HookRecord::errorMessage(Json::parse(text)), want) << text;
}

TEST(HookRecordLine, KeepsStoredBackgroundTaskValuesOfAnyType) {
  // The app's compaction rewrites stored records through the same writer.
  const Json fields = {{"active_background_tasks", "3"}, {"hook_event_name", "Stop"}, {"session_id", "s"}};
  // The stored "3" is a string and stays one, quotes included.
  EXPECT_EQ(HookRecord::line(2.0, fields),
            "2.000\t{\"active_background_tasks\":\"3\",\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}\n");
}

TEST(HookRecordLine, PayloadsNestedTooDeepGiveNoLine) {
  const std::string fixture = readFile(TEST_FIXTURES_DIR "/stop-payload-nested-65.json");
  // An empty payload gives no line either, so a blank fixture would let the next check pass for
  // the wrong reason.
  ASSERT_FALSE(fixture.empty());
  EXPECT_FALSE(lineOf(fixture));
  const std::string prefix = R"({"hook_event_name":"Stop","session_id":"s","tool_input":)";
  // The payload object is the first level, so 63 arrays inside it reach exactly 64. The depth
  // counts even in tool_input, a member that never gets into the line.
  EXPECT_TRUE(lineOf(prefix + nestedArrays(63) + "}"));
  for (const auto depth : tooDeepDepths)
    EXPECT_FALSE(lineOf(prefix + nestedArrays(depth - 1) + "}")) << depth;
}

}  // namespace
