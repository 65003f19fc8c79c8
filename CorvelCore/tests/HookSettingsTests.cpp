/*
 * Feeds in-memory JSON roots to HookSettings and checks what comes back, so the cases need no
 * settings file. plan turns a root into a new root, a report of what changed and a record of the
 * members it created; withoutOurs takes that root and record and undoes the installation. Parsing,
 * the written text, legacy migration and the read-only queries are checked separately around that
 * pair. The two targets are shared constants, so the tests pass no state to one another and may
 * run in any order.
 */
#include <gtest/gtest.h>

#include "Hooks/HookSettings.h"

namespace {

using nlohmann::json;

// The settings path does not appear in claude's command, which leaves $HOME for the shell to
// expand; codex takes its support directory as an argument and spells it out in its command.
const HookTarget claude = HookTarget::claude("/home/u/.claude/settings.json");
const HookTarget codex =
    HookTarget::codex("/home/u/.codex/hooks.json", "/home/u/.local/share/Tovabrook");

// Tests below compare whole objects against this one, so its three members, timeout 2 included,
// must match what plan writes for a new handler.
json handler(const std::string& command) {
  return {{"type", "command"}, {"command", command}, {"timeout", 2}};
}

// Taking a vector keeps "hooks" an array even for a single handler. Without a matcher this is the
// group shape codex writes; claude's groups also carry an empty matcher.
json group(std::vector<json> handlers) { return {{"hooks", std::move(handlers)}}; }

// EXPECT_TRUE does not stop the test, so if plan returned an error, std::get throws
// std::bad_variant_access and ends the calling test.
HookSettings::Plan planned(const HookTarget& target, const json& root) {
  auto result = HookSettings::plan(target, root);
  EXPECT_TRUE(std::holds_alternative<HookSettings::Plan>(result));
  return std::get<HookSettings::Plan>(std::move(result));
}

// Gives a marker text when planning succeeds, so an error that fails to appear shows as a readable
// mismatch instead of an exception.
std::string planError(const HookTarget& target, const json& root) {
  const auto result = HookSettings::plan(target, root);
  const auto* error = std::get_if<HookInstallerError>(&result);
  return error ? error->detail : "(planned)";
}

TEST(HookTarget, TheTwoTargets) {
  EXPECT_EQ(claude.command, "\"$HOME/.local/share/Tovabrook/corvel-hook\"");
  EXPECT_EQ(claude.events,
            (std::vector<std::string>{"SessionStart", "SessionEnd", "Stop", "StopFailure",
                                      "Notification", "UserPromptSubmit", "PermissionRequest"}));
  EXPECT_EQ(claude.backupName, "settings.json.backup");
  EXPECT_EQ(claude.groupTemplate, (std::map<std::string, std::string>{{"matcher", ""}}));
  EXPECT_TRUE(claude.migratesLegacy);

  EXPECT_EQ(codex.command, "\"/home/u/.local/share/Tovabrook/corvel-hook\" codex");
  EXPECT_EQ(codex.events,
            (std::vector<std::string>{"SessionStart", "SessionEnd", "UserPromptSubmit",
                                      "PermissionRequest", "Stop", "PostToolUse", "Interrupt"}));
  EXPECT_EQ(codex.backupName, "codex-hooks.json.backup");
  EXPECT_TRUE(codex.groupTemplate.empty());
  EXPECT_FALSE(codex.migratesLegacy);
  // The directory ends up between double quotes, so its spaces stay bare while the quote, dollar,
  // backtick and backslash each gain a backslash; the codex argument stays outside the quotes.
  EXPECT_EQ(HookTarget::codex("/h.json", "/a \"b\" $c `d` \\e").command,
            "\"/a \\\"b\\\" \\$c \\`d\\` \\\\e/corvel-hook\" codex");
}

TEST(HookTarget, ShellEscapingForDoubleQuotes) {
  EXPECT_EQ(HookTarget::shellEscapedForDoubleQuotes("plain 'single' ~ * 한"),
            "plain 'single' ~ * 한");
  // Four characters become eight. The backslash needs escaping too, but in the same pass: escaping
  // it after the others would double the backslashes just added.
  EXPECT_EQ(HookTarget::shellEscapedForDoubleQuotes("\"$\\`"), "\\\"\\$\\\\\\`");
  EXPECT_EQ(HookTarget::shellEscapedForDoubleQuotes(""), "");
}

TEST(HookSettingsPlan, MissingFileAddsEveryEventWithTheAppGroup) {
  const auto plan = planned(claude, json::object());
  // Vector equality checks the order as well: events are reported in the target's own order.
  EXPECT_EQ(plan.change.addedEvents, claude.events);
  EXPECT_TRUE(plan.change.alreadyPresent.empty());
  EXPECT_TRUE(plan.change.migratedEvents.empty());
  ASSERT_EQ(plan.root.size(), 1u);
  // The empty matcher comes from claude's groupTemplate. Member order in this literal does not
  // matter, since nlohmann::json keeps object keys sorted.
  const json expected =
      json::array({{{"hooks", json::array({handler(claude.command)})}, {"matcher", ""}}});
  for (const auto& event : claude.events) EXPECT_EQ(plan.root["hooks"][event], expected) << event;
  EXPECT_EQ(plan.root["hooks"].size(), 7u);

  const auto codexPlan = planned(codex, json::object());
  EXPECT_EQ(codexPlan.root["hooks"]["Stop"], json::array({group({handler(codex.command)})}));
}

TEST(HookSettingsPlan, LegacyGroupIsRewrittenInPlace) {
  const json legacy = {{"matcher", "x"},
                       {"hooks", {handler("/Users/u/Tovabrook/hook.sh"), handler("mine")}}};
  // Stop holds a foreign group at index 0 and the legacy one at index 1, so a rewrite that moved,
  // merged or appended groups would show up in the indexes checked below.
  const json root = {{"hooks", {{"Stop", {group({handler("first")}), legacy}}}}, {"model", "x"}};
  const auto plan = planned(claude, root);
  EXPECT_EQ(plan.change.migratedEvents, std::vector<std::string>{"Stop"});
  // An event whose old handler was rewritten counts as migrated and not as added, and it gets no
  // further group.
  EXPECT_EQ(std::count(plan.change.addedEvents.begin(), plan.change.addedEvents.end(), "Stop"), 0);
  const json& stop = plan.root["hooks"]["Stop"];
  // Fatal on purpose: indexing a const json array past its end is undefined behavior, so the reads
  // below must not run on a shorter array.
  ASSERT_EQ(stop.size(), 2u);
  EXPECT_EQ(stop[0], group({handler("first")}));
  EXPECT_EQ(stop[1]["matcher"], "x");
  EXPECT_EQ(stop[1]["hooks"][0], handler(claude.command));
  EXPECT_EQ(stop[1]["hooks"][1], handler("mine"));
  EXPECT_EQ(plan.root["model"], "x");
}

TEST(HookSettingsPlan, RecognitionOfTheAppsHandler) {
  struct Case {
    const HookTarget& target;
    std::string command;
    bool present;
  };
  // For claude, a different spelling of the directory, other quotes or extra arguments still count
  // as the app's handler. For codex the whole command must match: another directory or one
  // trailing space makes it foreign.
  const Case cases[] = {
      {claude, claude.command, true},
      {claude, "/home/u/.local/share/Tovabrook/corvel-hook", true},
      {claude, "'$HOME/.local/share/Tovabrook/corvel-hook'", true},
      {claude, "\"$HOME/.local/share/Tovabrook/corvel-hook\" extra", true},
      {claude, "/usr/bin/other-hook", false},
      {codex, codex.command, true},
      {codex, "\"/old/support/Tovabrook/corvel-hook\" codex", false},
      {codex, codex.command + " ", false},
  };
  for (const auto& c : cases) {
    const json root = {{"hooks", {{"Stop", {group({handler(c.command)})}}}}};
    const auto plan = planned(c.target, root);
    const bool present = std::count(plan.change.alreadyPresent.begin(),
                                    plan.change.alreadyPresent.end(), "Stop") == 1;
    EXPECT_EQ(present, c.present) << c.command;
    // A recognized handler leaves the single group alone; an unrecognized one stays and the app's
    // own group joins it, making two.
    EXPECT_EQ(plan.root["hooks"]["Stop"].size(), c.present ? 1u : 2u) << c.command;
  }
}

TEST(HookSettingsPlan, OnlyCommandStringsOfHandlerObjectsCount) {
  // Near misses for a handler: a bare string, a command that is a number, the right text under the
  // wrong key, and an array instead of an object.
  const json shapes = {"Tovabrook/corvel-hook",
                       {{"command", 5}},
                       {{"cmd", claude.command}},
                       json::array({claude.command})};
  const json root = {{"hooks",
                      {{"Stop",
                        {group({shapes[0], shapes[1], shapes[2], shapes[3]}),
                         {{"hooks", {{"command", claude.command}}}},  // "hooks" not an array
                         "string group"}}}}};
  const auto plan = planned(claude, root);
  EXPECT_EQ(plan.change.addedEvents.front(), "SessionStart");
  // Nothing under Stop counts as the app's, so Stop is reported as added although the member
  // already existed. Malformed entries do not make planning fail.
  EXPECT_NE(std::find(plan.change.addedEvents.begin(), plan.change.addedEvents.end(), "Stop"),
            plan.change.addedEvents.end());
  EXPECT_FALSE(HookSettings::hasOurs(claude, root));
}

TEST(HookSettingsPlan, FailureTexts) {
  EXPECT_EQ(planError(claude, json::array()), "top level is not an object");
  EXPECT_EQ(planError(claude, {{"hooks", json::array()}}), "\"hooks\" is not an object");
  EXPECT_EQ(planError(claude, {{"hooks", {{"Notification", json::object()}}}}),
            "hooks.Notification is not an array");
  EXPECT_EQ(planError(claude, {{"hooks", {{"Stop", "x"}}}}), "hooks.Stop is not an array");
  // Only target events must be arrays; other values are carried through.
  const json root = {{"hooks", {{"Notification", json::object()}, {"Custom", 3}}}};
  // Notification is not among codex's events, so the object value that made claude's plan fail
  // above passes through unchanged here.
  const auto plan = planned(codex, root);
  EXPECT_EQ(plan.root["hooks"]["Notification"], json::object());
  EXPECT_EQ(plan.root["hooks"]["Custom"], 3);
}

TEST(HookSettingsParse, RootsAndTheParsersOwnErrors) {
  EXPECT_EQ(std::get<json>(HookSettings::parseRoot("{\"a\":1}")), (json{{"a", 1}}));
  // Returns a marker on success, as planError does, so that one string comparison covers both
  // outcomes.
  const auto detail = [](std::string_view bytes) {
    const auto result = HookSettings::parseRoot(bytes);
    const auto* error = std::get_if<HookInstallerError>(&result);
    return error ? error->detail : "(parsed)";
  };
  EXPECT_EQ(detail("[1]"), "top level is not an object");
  EXPECT_EQ(detail("\"text\""), "top level is not an object");
  // In order: no bytes, a truncated object, a number too large for a double, text after the root,
  // and invalid UTF-8. These keep the JSON library's own message, whereas a valid non-object root
  // gets the text checked above.
  for (const std::string_view bad :
       {"", "{\"hooks\":", "{\"n\":1e400}", "{} x", "{\"s\":\"\xff\"}"}) {
    const std::string text = detail(bad);
    EXPECT_NE(text.find("[json.exception."), std::string::npos) << bad << ": " << text;
  }
  // Zero bytes are a parse error and do not count as an empty root.
  EXPECT_NE(detail("").find("unexpected end of input"), std::string::npos);
  EXPECT_NE(detail("{\"n\":1e400}").find("1e400"), std::string::npos);
  // Duplicate members read as JavaScript reads them: the last one wins.
  EXPECT_EQ(std::get<json>(HookSettings::parseRoot("{\"a\":1,\"a\":2}")), (json{{"a", 2}}));
}

TEST(HookSettingsWritingForm, PrettySortedUnescapedWithOneFinalNewline) {
  const json root = {{"z", "a/b 한"}, {"hooks", json::object()}, {"m", {{"y", 1}, {"b", 2.5}}}};
  // Keys come out sorted with a two-space indent, and the slash and the non-ASCII letter are
  // written as they are.
  EXPECT_EQ(*HookSettings::writingForm(root),
            "{\n  \"hooks\": {},\n  \"m\": {\n    \"b\": 2.5,\n    \"y\": 1\n  },\n  \"z\": \"a/b "
            "한\"\n}\n");
  const auto plan = planned(claude, json::object());
  // The comma is certain because "type" sorts after "timeout" within a handler.
  EXPECT_NE(HookSettings::writingForm(plan.root)->find("\"timeout\": 2,"), std::string::npos);
  // A string that is not valid UTF-8 cannot be serialized, and the result is then empty rather
  // than an exception.
  EXPECT_FALSE(HookSettings::writingForm(json{{"bad", "\xff"}}));
}

TEST(HookSettingsWithoutOurs, KeepsTheUsersHandlersAndDropsWhatEmptiesOfWhatWasAdded) {
  const json shared = {{"matcher", "Bash"}, {"hooks", {handler(claude.command), handler("mine")}}};
  const json root = {
      {"hooks",
       {{"Stop", {shared}},
        {"SessionEnd", {group({handler(claude.command)})}},
        {"Notification", {group({handler(claude.command)})}},
        {"Custom", {group({handler("/x/Tovabrook/hook.sh")}), group({handler("other")})}},
        {"Odd", "value"}}},
      {"model", "x"}};
  // SessionEnd was added and ends up empty, so the member goes. Stop was added too but still holds
  // the user's handler, so it stays. Notification is not listed and remains as an empty array.
  // Custom loses its legacy group although it is no target event.
  const AddedMembers added{.events = {"SessionEnd", "Stop"}};
  const auto stripped = HookSettings::withoutOurs(claude, root, added);
  ASSERT_TRUE(stripped);
  const json expected = {{"hooks",
                          {{"Stop", {{{"matcher", "Bash"}, {"hooks", {handler("mine")}}}}},
                           {"Notification", json::array()},  // found, not added
                           {"Custom", {group({handler("other")})}},
                           {"Odd", "value"}}},
                         {"model", "x"}};
  EXPECT_EQ(*stripped, expected);
  // An empty result means there was nothing of the app's to remove, as on a second pass, without
  // "hooks", or when "hooks" is no object.
  EXPECT_FALSE(HookSettings::withoutOurs(claude, expected, added));
  EXPECT_FALSE(HookSettings::withoutOurs(claude, json::object(), added));
  EXPECT_FALSE(HookSettings::withoutOurs(claude, {{"hooks", 1}}, added));
}

TEST(HookSettingsWithoutOurs, AFileOfOnlyOursLosesWhatInstallingAdded) {
  const auto installed = planned(codex, json::object());
  // The leading true records that "hooks" itself was created, which is what lets the removal below
  // return to a bare empty object.
  EXPECT_EQ(installed.added, (AddedMembers{true, {codex.events.begin(), codex.events.end()}}));
  EXPECT_EQ(HookSettings::withoutOurs(codex, installed.root, installed.added), json::object());

  // With "hooks" counted as found, an empty hooks object is all that stays.
  const auto stripped =
      HookSettings::withoutOurs(codex, installed.root, AddedMembers{false, installed.added.events});
  ASSERT_TRUE(stripped);
  EXPECT_EQ(*stripped, (json{{"hooks", json::object()}}));
  // True only for a root whose sole member is an empty "hooks" object; another member, an event
  // inside it, or a root without "hooks" each make it false.
  EXPECT_TRUE(HookSettings::isEmptyHooksRoot(*stripped));
  EXPECT_FALSE(HookSettings::isEmptyHooksRoot({{"hooks", json::object()}, {"model", "x"}}));
  EXPECT_FALSE(HookSettings::isEmptyHooksRoot({{"hooks", {{"Stop", json::array()}}}}));
  EXPECT_FALSE(HookSettings::isEmptyHooksRoot(json::object()));
}

// Fuzzed roots that installing then removing did not give back: an empty event lost its
// member, and a root without "hooks" gained an empty one.
TEST(HookSettingsWithoutOurs, RemovingWhatInstallingAddedGivesTheRootBack) {
  const std::vector<json> roots = {
      json::parse(R"({"hooks":{"Stop":[]}})"),
      json::parse(R"({"model":"x"})"),
      json::object(),
      json::parse(R"({"hooks":{}})"),
      json::parse(R"({"hooks":{"Stop":[{"hooks":[{"command":"mine"}]}],"Custom":[]},"a":1})"),
  };
  for (const auto& target : {claude, codex}) {
    for (const auto& root : roots) {
      const auto installed = planned(target, root);
      // The record from the same plan must be passed back: it alone tells an empty member that was
      // there before from one that installing created.
      EXPECT_EQ(HookSettings::withoutOurs(target, installed.root, installed.added), root)
          << root.dump() << " " << target.backupName;
    }
  }
  // Stop existed as an empty array, so it is missing here even though it received a group. This
  // record lists created members, unlike change.addedEvents, which lists events given a group.
  EXPECT_EQ(planned(claude, roots[0]).added,
            (AddedMembers{false,
                          {"SessionStart", "SessionEnd", "StopFailure", "Notification",
                           "UserPromptSubmit", "PermissionRequest"}}));
}

TEST(HookSettingsMigration, RewritesLegacyCommandsUnderEveryEvent) {
  // The old script is found behind a "sh" prefix and under an event that is not claude's; the
  // whole command is replaced, prefix included.
  const json root = {{"hooks",
                      {{"Custom", {group({handler("sh ~/Tovabrook/hook.sh"), {{"command", 1}}})}},
                       {"Stop", {group({handler("mine")})}}}}};
  EXPECT_TRUE(HookSettings::needsMigration(claude, root));
  EXPECT_FALSE(HookSettings::needsMigration(codex, root));
  const auto migrated = HookSettings::withLegacyMigrated(claude, root);
  ASSERT_TRUE(migrated);
  EXPECT_EQ((*migrated)["hooks"]["Custom"][0]["hooks"][0], handler(claude.command));
  EXPECT_EQ((*migrated)["hooks"]["Custom"][0]["hooks"][1], (json{{"command", 1}}));
  EXPECT_EQ((*migrated)["hooks"]["Stop"], root["hooks"]["Stop"]);
  EXPECT_FALSE(HookSettings::needsMigration(claude, *migrated));
  // Empty when there is nothing to rewrite, either because migration already ran or because the
  // target does not migrate legacy commands.
  EXPECT_FALSE(HookSettings::withLegacyMigrated(claude, *migrated));
  EXPECT_FALSE(HookSettings::withLegacyMigrated(codex, root));
  EXPECT_EQ(HookSettings::migrated(claude, "not a group"), "not a group");
}

TEST(HookSettingsQueries, InstalledOnlyWhenEveryEventHasTheGroup) {
  auto root = planned(claude, json::object()).root;
  EXPECT_TRUE(HookSettings::isInstalled(claude, root));
  EXPECT_TRUE(HookSettings::hasOurs(claude, root));
  // Losing one event is enough to make isInstalled false, while hasOurs needs just one handler
  // anywhere.
  root["hooks"].erase("StopFailure");
  EXPECT_FALSE(HookSettings::isInstalled(claude, root));
  EXPECT_TRUE(HookSettings::hasOurs(claude, root));
  EXPECT_FALSE(HookSettings::isInstalled(claude, json::object()));
}

TEST(HookSettingsQueries, PositionsOfTheFirstHandlerOfOurs) {
  const json root = {
      {"hooks",
       {{"Stop", {group({handler("mine")}), group({handler(codex.command)})}},
        {"SessionStart", {"odd", group({handler("a"), 7, handler(codex.command)})}},
        {"Custom", {group({handler(codex.command)}), group({handler(codex.command)})}},
        {"Interrupt", {group({handler("mine")})}},
        {"Odd", 4}}}};
  // Each pair is group index, then handler index. Skipped entries still count: "odd" and 7 push
  // SessionStart to {1, 2}. Custom reports only its first match, and events without a match are
  // left out.
  const HookPositions expected = {{"Stop", {1, 0}}, {"SessionStart", {1, 2}}, {"Custom", {0, 0}}};
  EXPECT_EQ(HookSettings::ourGroupPositions(codex, root), expected);
  EXPECT_TRUE(HookSettings::ourGroupPositions(codex, {{"hooks", "x"}}).empty());
}

}  // namespace
