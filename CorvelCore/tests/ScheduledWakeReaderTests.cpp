/*
 * Checks how a session's next wake time is worked out from its JSONL transcript: the time of the
 * line that holds the last usable ScheduleWakeup call, plus that call's clamped delay. Each test
 * writes a transcript into a temporary directory and asks a reader that goes through a
 * FailingFileSystem, which counts calls and can make them fail. Most tests use a new reader for
 * each transcript; the tests of the kept answers hold on to one reader and count how often a file
 * is opened.
 */
#include <string>

#include <gtest/gtest.h>

#include "Claude/ScheduledWakeReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"
#include "Time/ISO8601.h"

namespace {

using Call = FileSystem::Call;

Instant at(const char* text) { return *ISO8601::internetDateTime(text); }

// The input is pasted in as raw JSON, so it must be valid by itself but need not be an object. A
// text item stands before the call, so a reader that looked only at the first content item would
// find nothing. The closing newline lets the results be joined into one transcript.
std::string assistantLine(const std::string& input,
                          const std::string& timestamp = "2024-05-01T10:00:00Z") {
  return R"({"type":"assistant","timestamp":")" + timestamp +
         R"(","message":{"role":"assistant","content":[{"type":"text","text":"later"},)"
         R"({"type":"tool_use","id":"t1","name":"ScheduleWakeup","input":)" +
         input + "}]}}\n";
}

class ScheduledWakeReaderTest : public ::testing::Test {
 protected:
  // A new reader each time matters: one that was kept would answer from memory when two
  // transcripts written to this path happen to have the same size.
  std::optional<Instant> wakeOf(const std::string& transcript) {
    writeFile(path, transcript);
    return ScheduledWakeReader(files).wake(path);
  }

  TempDir temp;
  std::string path = temp / "s.jsonl";
  FailingFileSystem files;
};

TEST_F(ScheduledWakeReaderTest, TheDelayIsClampedToAMinuteAndAnHourFromTheLinesTime) {
  // The delay is held between 60 and 3600 seconds: 30 and -5 both become one minute, 7200 becomes
  // one hour, and 90.5 keeps its half second.
  const struct {
    const char* delay;
    const char* wake;
  } cases[] = {
      {"30", "2024-05-01T10:01:00Z"},   {"900", "2024-05-01T10:15:00Z"},
      {"7200", "2024-05-01T11:00:00Z"}, {"90.5", "2024-05-01T10:01:30.5Z"},
      {"60", "2024-05-01T10:01:00Z"},   {"3600", "2024-05-01T11:00:00Z"},
      {"-5", "2024-05-01T10:01:00Z"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wakeOf(assistantLine(std::string(R"({"delaySeconds":)") + c.delay + "}")), at(c.wake))
        << c.delay;
  // The offset and the fraction of the line's time both count: 10:00:00.250 at +02:00 is
  // 08:00:00.25 UTC, and 600 seconds later it is 08:10:00.25.
  EXPECT_EQ(wakeOf(assistantLine(R"({"delaySeconds":600})", "2024-05-01T10:00:00.250+02:00")),
            at("2024-05-01T08:10:00.25Z"));
}

TEST_F(ScheduledWakeReaderTest, TheLastCallDecidesAndAStopCancelsEarlierOnes) {
  const auto scheduled = assistantLine(R"({"delaySeconds":300})", "2024-05-01T10:00:00Z");
  const auto stopped = assistantLine(R"({"stop":true})", "2024-05-01T10:01:00Z");
  const auto again = assistantLine(R"({"delaySeconds":120})", "2024-05-01T10:02:00Z");
  EXPECT_EQ(wakeOf(scheduled), at("2024-05-01T10:05:00Z"));
  // The stop leaves no wake at all; it doesn't fall back to the 10:05 of the earlier call.
  EXPECT_EQ(wakeOf(scheduled + stopped), std::nullopt);
  EXPECT_EQ(wakeOf(scheduled + stopped + again), at("2024-05-01T10:04:00Z"));
  // A stop of false cancels nothing, and the delay beside it is used: 10:00 plus 600 seconds.
  EXPECT_EQ(wakeOf(scheduled + assistantLine(R"({"stop":false,"delaySeconds":600})")),
            at("2024-05-01T10:10:00Z"));
}

TEST_F(ScheduledWakeReaderTest, ALaterCallInOneLineOverridesAnEarlierOne) {
  // The calls of one line are taken in order. The middle one has neither a delay nor a stop and
  // leaves the 600 seconds in force; then 900 replaces them, which gives 10:15 and not 10:10.
  const std::string line =
      R"({"type":"assistant","timestamp":"2024-05-01T10:00:00Z","message":{"content":[)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"delaySeconds":600}},)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"note":"nothing"}},)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"delaySeconds":900}}]}})"
      "\n";
  EXPECT_EQ(wakeOf(line), at("2024-05-01T10:15:00Z"));
}

TEST_F(ScheduledWakeReaderTest, CallsWithoutAUsableDelayOrStopChangeNothing) {
  const auto scheduled = assistantLine(R"({"delaySeconds":300})");
  // Numbers in quotes, booleans in place of numbers, stops that aren't booleans, an empty object
  // and a bare string. Their line is an hour later than the scheduled one, so a call that counted
  // would move or cancel the 10:05.
  for (const char* input : {R"({"delaySeconds":"900"})", R"({"delaySeconds":true})", R"({})",
                            R"({"stop":"yes"})", R"({"stop":1})", R"("later")"})
    EXPECT_EQ(wakeOf(scheduled + assistantLine(input, "2024-05-01T11:00:00Z")),
              at("2024-05-01T10:05:00Z"))
        << input;
}

TEST_F(ScheduledWakeReaderTest, OnlyAssistantLinesWithATimeAndObjectContentCount) {
  const auto scheduled = assistantLine(R"({"delaySeconds":300})");
  // All but the last line carry a stop, so one that counted would turn the answer into nullopt. In
  // order they have the wrong type, no timestamp, a date without a time, a bare string among the
  // content items, content that isn't an array, content outside the message, an item that is no
  // tool_use, another tool's name with the right one only after the JSON, and broken JSON. The
  // fourth shows that one bad item rules out the whole line, even with a proper call after it.
  const std::string lines[] = {
      // the user's line carrying the tool's result
      R"({"type":"user","timestamp":"2024-05-01T11:00:00Z","message":{"content":[)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}]}})",
      R"({"type":"assistant","message":{"content":[)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}]}})",
      R"({"type":"assistant","timestamp":"2024-05-01","message":{"content":[)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}]}})",
      R"({"type":"assistant","timestamp":"2024-05-01T11:00:00Z","message":{"content":["x",)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}]}})",
      R"({"type":"assistant","timestamp":"2024-05-01T11:00:00Z","message":{"content":)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}}})",
      R"({"type":"assistant","timestamp":"2024-05-01T11:00:00Z","content":[)"
      R"({"type":"tool_use","name":"ScheduleWakeup","input":{"stop":true}}]})",
      R"({"type":"assistant","timestamp":"2024-05-01T11:00:00Z","message":{"content":[)"
      R"({"type":"tool_result","name":"ScheduleWakeup","input":{"stop":true}}]}})",
      R"({"type":"assistant","timestamp":"2024-05-01T11:00:00Z","message":{"content":[)"
      R"({"type":"tool_use","name":"Schedule","input":{"stop":true}}]}} ScheduleWakeup)",
      R"(ScheduleWakeup {"broken": )",
  };
  for (const auto& line : lines)
    EXPECT_EQ(wakeOf(scheduled + line + "\n"), at("2024-05-01T10:05:00Z")) << line;
}

TEST_F(ScheduledWakeReaderTest, OnlyTheLastTwoMebibytesAreLookedAt) {
  const auto early = assistantLine(R"({"delaySeconds":300})");
  // The filler grows in lines of 1000 bytes until it fills the tail by itself, which pushes the
  // early call out of reach. With a tail of 2097152 bytes it ends at 2098000.
  std::string filler;
  while (filler.size() < ScheduledWakeReader::tailBytes) filler += std::string(999, 'x') + "\n";
  EXPECT_EQ(wakeOf(early + filler), std::nullopt);
  // Cutting the call's own length and 1000 bytes more makes the whole file 1000 bytes shorter than
  // the filler was, 2097000 in that example, so the call is within the tail again.
  EXPECT_EQ(wakeOf(early + filler.substr(0, filler.size() - early.size() - 1000)),
            at("2024-05-01T10:05:00Z"));
}

TEST_F(ScheduledWakeReaderTest, AnUnchangedSizeIsReadOnce) {
  writeFile(path, assistantLine(R"({"delaySeconds":300})"));
  ScheduledWakeReader reader(files);
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:05:00Z"));
  // Rewritten to the same size: only the size decides, so the old answer stands.
  writeFile(path, assistantLine(R"({"delaySeconds":900})"));
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:05:00Z"));
  EXPECT_EQ(files.calls(Call::open), 1);
  // 1200 has one digit more than 900, so the size changes and the file is opened a second time.
  writeFile(path, assistantLine(R"({"delaySeconds":1200})"));
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:20:00Z"));
  EXPECT_EQ(files.calls(Call::open), 2);
}

TEST_F(ScheduledWakeReaderTest, ATranscriptThePassDidNotAskAboutIsForgotten) {
  const std::string other = temp / "other.jsonl";
  writeFile(path, assistantLine(R"({"delaySeconds":300})"));
  writeFile(other, assistantLine(R"({"delaySeconds":600})"));
  ScheduledWakeReader reader(files);
  // A pass runs from one beginPass to the next, and an answer is kept only if its path was asked
  // about in the pass before.
  reader.beginPass();
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:05:00Z"));
  EXPECT_EQ(reader.wake(other), at("2024-05-01T10:10:00Z"));
  // The other session went, or stopped resting: only the first is asked about.
  reader.beginPass();
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:05:00Z"));
  // One open for each file in the first pass; the second pass was answered from memory.
  EXPECT_EQ(files.calls(Call::open), 2);
  reader.beginPass();
  EXPECT_EQ(reader.wake(path), at("2024-05-01T10:05:00Z"));
  EXPECT_EQ(reader.wake(other), at("2024-05-01T10:10:00Z"));
  EXPECT_EQ(files.calls(Call::open), 3);  // the other read afresh, the first still kept
}

TEST_F(ScheduledWakeReaderTest, AMissingOrUnreadableTranscriptGivesNothing) {
  ScheduledWakeReader reader(files);
  EXPECT_EQ(reader.wake(temp / "absent.jsonl"), std::nullopt);
  writeFile(path, assistantLine(R"({"delaySeconds":300})"));
  // Here the file exists but reading it fails, which gives no wake, just as an absent file does.
  files.fail(Call::pread, EIO);
  EXPECT_EQ(reader.wake(path), std::nullopt);
  EXPECT_EQ(wakeOf(""), std::nullopt);
}

}  // namespace
