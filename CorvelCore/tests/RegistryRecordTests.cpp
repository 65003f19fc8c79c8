/*
 * Pins down how a session record is read from and written to JSON. Reading has three levels of
 * strictness: a few keys are required, some optional ones reject the whole element when their kind
 * is wrong, and the rest fall back to a default by themselves. Writing leaves out unset optional
 * values. The tests start from one minimal element, change a key at a time through minimalWith,
 * and finish with a record that has all its fields set and must come back equal.
 */
#include <gtest/gtest.h>

#include "Session/RegistryRecord.h"

namespace {

using Json = nlohmann::json;

// Holds just the required keys. One time has a fraction and the other is a JSON integer, so both
// number forms are read.
const char* const minimal =
    R"({"id":"s1","name":"n","firstSeen":1700000000.5,"lastSeenAlive":1700000001})";

// The minimal element with `key` set to the JSON text `value`.
Json minimalWith(const std::string& key, const std::string& value) {
  // The value is JSON text, so a string needs its own quotes: 5 gives a number and "5" in quotes a
  // string. A key already in the minimal element, such as id, is replaced.
  auto element = Json::parse(minimal);
  element[key] = Json::parse(value);
  return element;
}

// The library's default object type keeps keys sorted, so the result is alphabetical whatever
// order they were written in.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(RegistryRecord, MinimalElement) {
  const auto entry = sessionEntryFromJson(Json::parse(minimal));
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry, (SessionEntry{.id = "s1",
                                  .name = "n",
                                  .firstSeen = Instant(1700000000.5),
                                  .lastSeenAlive = Instant(1700000001)}));
  EXPECT_EQ(entry->origin, SessionOrigin::terminal);
  EXPECT_EQ(entry->provider, SessionProvider::claude);
  EXPECT_EQ(entry->cwd, "");
  EXPECT_EQ(entry->character, std::nullopt);
  // The one flag that defaults to true; the others below default to false.
  EXPECT_TRUE(entry->codexConfirmed);
  EXPECT_FALSE(entry->remoteControl || entry->hasCompletedTurn || entry->hidden ||
               entry->deathPending || entry->sessionEndSeen || entry->nameDerived ||
               entry->stripOut || entry->legacyPinned);

  // Flags and enums are written even at their defaults, while unset optional values get no key at
  // all. pinned is the exception among the flags and is absent when false.
  EXPECT_EQ(keysOf(toJson(*entry)),
            (std::vector<std::string>{"codexConfirmed", "cwd", "deathPending", "firstSeen",
                                      "hasCompletedTurn", "hidden", "id", "lastSeenAlive", "name",
                                      "nameDerived", "origin", "provider", "remoteControl",
                                      "sessionEndSeen", "stripOut"}));
}

// A required key that is missing, null or of the wrong kind rejects the element with an empty
// result. The value true serves for all four keys, being neither a string nor a number.
TEST(RegistryRecord, RequiredKeys) {
  for (const char* key : {"id", "name", "firstSeen", "lastSeenAlive"}) {
    auto missing = Json::parse(minimal);
    missing.erase(key);
    EXPECT_EQ(sessionEntryFromJson(missing), std::nullopt) << "without " << key;
    EXPECT_EQ(sessionEntryFromJson(minimalWith(key, "null")), std::nullopt) << key << " null";
    EXPECT_EQ(sessionEntryFromJson(minimalWith(key, "true")), std::nullopt) << key << " true";
  }
  EXPECT_EQ(sessionEntryFromJson(minimalWith("id", "5")), std::nullopt);
  // Digits in quotes are not converted to a number.
  EXPECT_EQ(sessionEntryFromJson(minimalWith("firstSeen", R"("1700000000")")), std::nullopt);
  // An element that isn't an object gives an empty result too and doesn't throw.
  EXPECT_EQ(sessionEntryFromJson(Json::array()), std::nullopt);
  EXPECT_EQ(sessionEntryFromJson(Json("s1")), std::nullopt);
}

TEST(RegistryRecord, StrictKeysFailTheElementOnlyForTheWrongKind) {
  // lastPid appears three times: 3000000000 is above the 32-bit maximum of 2147483647, 12.5 is not
  // whole, and "12" is a string. Each makes the whole element unreadable.
  const std::vector<std::pair<const char*, const char*>> wrongKinds = {
      {"cwd", "5"},
      {"jobShortId", "1"},
      {"remoteControl", R"("true")"},
      {"bridgeSessionId", "{}"},
      {"endedAt", R"("yesterday")"},
      {"hasCompletedTurn", "1"},
      {"workingSince", "false"},
      {"doneSince", "[]"},
      {"troubleMessage", "false"},
      {"hidden", R"("yes")"},
      {"hiddenAt", R"("x")"},
      {"movedTo", "7"},
      {"lastPid", "3000000000"},
      {"lastPid", "12.5"},
      {"lastPid", R"("12")"},
      {"deathPending", "0"},
      {"sessionEndSeen", R"("no")"},
      {"unhiddenAt", "true"},
  };
  for (const auto& [key, value] : wrongKinds)
    EXPECT_EQ(sessionEntryFromJson(minimalWith(key, value)), std::nullopt) << key << ": " << value;

  // Null is treated like a missing key, so these elements equal the minimal one in full.
  for (const char* key : {"cwd", "jobShortId", "remoteControl", "endedAt", "hidden", "lastPid"}) {
    const auto entry = sessionEntryFromJson(minimalWith(key, "null"));
    ASSERT_TRUE(entry) << key;
    EXPECT_EQ(*entry, *sessionEntryFromJson(Json::parse(minimal))) << key << " null is the default";
  }
  // A float with a whole value counts as an integer, and a negative number is accepted: the limit
  // is what fits in 32 bits, not what makes sense as a process id.
  EXPECT_EQ(sessionEntryFromJson(minimalWith("lastPid", "4096.0"))->lastPid, 4096);
  EXPECT_EQ(sessionEntryFromJson(minimalWith("lastPid", "-1"))->lastPid, -1);
}

TEST(RegistryRecord, LenientKeysFallBackAlone) {
  // On failure this records the key and returns a default record, so the remaining lines still run
  // instead of dereferencing an empty optional.
  const auto read = [](const char* key, const char* value) {
    const auto entry = sessionEntryFromJson(minimalWith(key, value));
    EXPECT_TRUE(entry) << key << ": " << value;
    return entry.value_or(SessionEntry{});
  };
  // Names are matched with their exact case. The capitalised form isn't recognised and ends at the
  // default, which happens to be terminal as well.
  EXPECT_EQ(read("origin", R"("Terminal")").origin, SessionOrigin::terminal);
  EXPECT_EQ(read("origin", R"("codexApp")").origin, SessionOrigin::codexApp);
  EXPECT_EQ(read("origin", "3").origin, SessionOrigin::terminal);
  EXPECT_FALSE(read("nameDerived", R"("yes")").nameDerived);
  EXPECT_EQ(read("provider", R"("x")").provider, SessionProvider::claude);
  EXPECT_EQ(read("provider", R"("codex")").provider, SessionProvider::codex);
  EXPECT_EQ(read("codexPhase", R"("x")").codexPhase, std::nullopt);
  EXPECT_EQ(read("codexPhase", R"("approval")").codexPhase, CodexPhase::approval);
  EXPECT_EQ(read("endReason", "3").endReason, std::nullopt);
  EXPECT_EQ(read("endReason", R"("reboot")").endReason, EndReason::reboot);
  // The same oversized number that rejects the element under lastPid only loses its own value
  // here.
  EXPECT_EQ(read("codexPid", "3000000000").codexPid, std::nullopt);
  EXPECT_EQ(read("codexPid", "77").codexPid, 77);
  // The fallback is true, so nothing but a literal false switches it off; null and "no" don't.
  EXPECT_TRUE(read("codexConfirmed", "null").codexConfirmed);
  EXPECT_TRUE(read("codexConfirmed", R"("no")").codexConfirmed);
  EXPECT_FALSE(read("codexConfirmed", "false").codexConfirmed);
  EXPECT_EQ(read("cwd", "null").cwd, "");
  // An assignment is read whole or not at all: an unknown base drops it, and so does a missing
  // variant on the next line.
  EXPECT_EQ(read("character", R"({"base":"tiramisu","variant":0})").character, std::nullopt);
  EXPECT_EQ(read("character", R"({"base":"mochi"})").character, std::nullopt);
  EXPECT_EQ(read("previousCharacter", "[]").previousCharacter, std::nullopt);
  EXPECT_EQ(read("customName", "5").customName, std::nullopt);
  // As with lastPid, 2.0 is accepted as 2 and 2.5 is not, but here the bad value costs only this
  // field.
  EXPECT_EQ(read("backgroundTasksAtStop", "2.0").backgroundTasksAtStop, 2);
  EXPECT_EQ(read("backgroundTasksAtStop", "2.5").backgroundTasksAtStop, std::nullopt);
  EXPECT_EQ(read("backgroundTasksAtStop", R"("2")").backgroundTasksAtStop, std::nullopt);
  EXPECT_EQ(read("codexSignalAt", "true").codexSignalAt, std::nullopt);
  EXPECT_EQ(read("codexProcStart", "1700000000.25").codexProcStart, 1700000000.25);
  EXPECT_FALSE(read("stripOut", "1").stripOut);
  EXPECT_FALSE(read("pinned", R"("true")").legacyPinned);
  // Keys the reader doesn't know are ignored and leave the record equal to the minimal one.
  EXPECT_EQ(read("unknownKey", "[1,2]"), *sessionEntryFromJson(Json::parse(minimal)));
}

// A true value survives reading and writing, whereas false is never written, so a record with
// false looks the same as one that never had the key.
TEST(RegistryRecord, PinnedIsWrittenOnlyAsTrue) {
  const auto pinned = sessionEntryFromJson(minimalWith("pinned", "true"));
  ASSERT_TRUE(pinned);
  EXPECT_TRUE(pinned->legacyPinned);
  EXPECT_EQ(toJson(*pinned).at("pinned"), true);
  EXPECT_EQ(sessionEntryFromJson(toJson(*pinned)), pinned);

  const auto unpinned = sessionEntryFromJson(minimalWith("pinned", "false"));
  ASSERT_TRUE(unpinned);
  EXPECT_FALSE(toJson(*unpinned).contains("pinned"));
}

TEST(RegistryRecord, EveryFieldSurvivesARoundTrip) {
  // Each field differs from its default, so one that was skipped in either direction would break
  // the comparison. The integers sit at the ends of their ranges, and the strings include quotes
  // and non-ASCII text.
  const SessionEntry full{.id = codexKey("thread-1"),
                          .name = "세션 이름",
                          .cwd = "/home/u/proj",
                          .origin = SessionOrigin::codexApp,
                          .jobShortId = "j1",
                          .remoteControl = true,
                          .bridgeSessionId = "bridge",
                          .character = CharacterAssignment{CharacterID::hotteok, 2},
                          .firstSeen = Instant(1700000000.123456),
                          .lastSeenAlive = Instant(1700000100.5),
                          .endedAt = Instant(1700000200.25),
                          .endReason = EndReason::vanished,
                          .hasCompletedTurn = true,
                          .workingSince = Instant(1700000010),
                          .doneSince = Instant(1700000020.75),
                          .troubleMessage = "failed: \"quota\"",
                          .hidden = true,
                          .hiddenAt = Instant(1700000300),
                          .movedTo = "s2",
                          .previousCharacter = CharacterAssignment{CharacterID::dango, 0},
                          .lastPid = INT32_MAX,
                          .deathPending = true,
                          .sessionEndSeen = true,
                          .unhiddenAt = Instant(1700000400),
                          .nameDerived = true,
                          .customName = "mine",
                          .transcriptCustomTitle = "title",
                          .transcriptAITitle = "ai",
                          .backgroundTasksAtStop = INT64_MIN,
                          .provider = SessionProvider::codex,
                          .ideBundleId = "com.example.ide",
                          .codexPhase = CodexPhase::done,
                          .codexSignalAt = Instant(1700000500.5),
                          .codexPid = INT32_MIN,
                          .codexProcStart = 1699999999.99,
                          .codexConfirmed = false,
                          .stripOut = true,
                          .legacyPinned = true};
  const Json written = toJson(full);
  // One key for each of the 38 fields set above. A field added to SessionEntry needs a value there
  // and a higher count here to be covered.
  EXPECT_EQ(written.size(), 38u);
  for (const auto& [key, value] : written.items()) EXPECT_FALSE(value.is_null()) << key;
  EXPECT_EQ(sessionEntryFromJson(written), full);
  // Goes through the text form too, which tests that fractions of a second, escaped quotes and the
  // 64-bit minimum survive printing and parsing.
  EXPECT_EQ(sessionEntryFromJson(Json::parse(written.dump(2))), full) << "through the text too";
}

}  // namespace
