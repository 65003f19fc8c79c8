/*
 * Checks how Codex's TOML config and a hooks file combine into an approval count. The first tests
 * feed config text straight to the parser that collects trusted hashes by key. The next ones write
 * a hooks file, build a config around its path and compare each stored hash with the handler's
 * present content, and the last read the config file itself. An Approval holds the approved
 * handlers first and the countable ones second, and its first number is empty when the config
 * could not be read. Expected hashes are computed from `installed`, so that JSON and the temporary
 * files must stay in step.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Hooks/CodexHookHash.h"
#include "Hooks/CodexHookTrust.h"
#include "Hooks/CodexTrustTracker.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Keys = std::set<std::string>;
using CodexHookTrust::Approval;

// Used where the config alone settles the answer, so no file has to exist at this path.
const std::string hooksPath = "/home/u/.codex/hooks.json";

// Takes a config that was read. Tests of an unreadable one call approval directly with
// std::nullopt, because an empty string here means a config that approves nothing.
Approval approvalOf(const std::string& config, const HookPositions& positions,
                    const std::string& path) {
  return CodexHookTrust::approval(FileSystem::system(), config, path, positions);
}

// Each group holds one handler, so the second number of a position is 0 throughout and the first
// picks the group.
json groupOf(const json& handler) { return {{"hooks", json::array({handler})}}; }

// The installer's handler under Stop and Interrupt, the latter after a group of the user's.
const json ourHandler = {
    {"type", "command"}, {"command", "\"/h/corvel-hook\" codex"}, {"timeout", 2}};
// The user's group takes index 0 under Interrupt, so our handler there is at {1, 0}, while under
// Stop it is at {0, 0}. Positions, key suffixes and hashes below all depend on this layout.
const json installed = {
    {"hooks",
     {{"Stop", json::array({groupOf(ourHandler)})},
      {"Interrupt", json::array({groupOf({{"type", "command"}, {"command", "notify-send"}}),
                                 groupOf(ourHandler)})}}}};
// Group index, then handler index: the same two numbers that end the key "stop:0:0".
const HookPositions stop = {{"Stop", {0, 0}}};

// A position without a hash gives an empty string, which the parser does not accept as an
// approval, so a wrong position makes a test fail instead of passing by chance.
std::string hashOf(const json& root, const std::string& event, HookPosition at) {
  return CodexHookHash::of(root, event, at).value_or("");
}
// These must stay below `installed`: objects at namespace scope in one file are built in the order
// they are written, and the hash needs the finished JSON.
const std::string stopHash = hashOf(installed, "Stop", {0, 0});
const std::string interruptHash = hashOf(installed, "Interrupt", {1, 0});

// A trust table for the handler that `suffix` ("stop:0:0") names in the hooks file at `path`.
std::string trusted(const std::string& path, const std::string& suffix, const std::string& hash) {
  // The single quotes make the key a TOML literal string, so a path needs no escaping. Each result
  // is a whole table with its own header, so several can be joined with +.
  return "[hooks.state.'" + path + ":" + suffix + "']\ntrusted_hash = \"" + hash + "\"\n";
}

// A hooks file as the installer leaves it, in a folder of its own.
struct HooksFile {
  // Must be declared before `path`, whose initializer uses it; members are built in declaration
  // order.
  TempDir temp;
  std::string path = temp / "hooks.json";
  explicit HooksFile(const json& root = installed) { write(root); }
  void write(const json& root) const { writeFile(path, root.dump(2)); }
};

// An event without a label has no key either, which is why such events are left out of the totals
// later. The path leads the key and may hold colons itself, as "/a:b" does, so the label and the
// two indexes can be told apart only from the right.
TEST(CodexHookTrust, LabelsAndKeys) {
  EXPECT_EQ(CodexHookTrust::eventLabel("UserPromptSubmit"), "user_prompt_submit");
  EXPECT_EQ(CodexHookTrust::eventLabel("PostToolUse"), "post_tool_use");
  EXPECT_FALSE(CodexHookTrust::eventLabel("Notification"));
  EXPECT_FALSE(CodexHookTrust::eventLabel("StopFailure"));
  EXPECT_EQ(CodexHookTrust::key("/a:b/hooks.json", "Stop", 10, 0), "/a:b/hooks.json:stop:10:0");
  EXPECT_FALSE(CodexHookTrust::key(hooksPath, "StopFailure", 0, 0));
}

// A table header, an inline table, a dotted key under [hooks] and a dotted key at the top level
// all approve. The "ignored" table has a header but no hash, so it yields no key.
TEST(CodexHookTrustKeys, TheFourApprovingForms) {
  const std::string config =
      "[hooks.state.\"/h:stop:0:0\"]\n"
      "trusted_hash = \"a\"\n"
      "[hooks.state]\n"
      "\"/h:interrupt:0:0\" = { trusted_hash = \"b\" }\n"
      "[hooks]\n"
      "state.\"/h:session_end:0:0\".trusted_hash = 'c'\n"
      "[other]\n"
      "[hooks.state.\"/h:ignored:0:0\"]\n";
  // The dotted line has to come before every header; after one it would belong to that table and
  // no longer start at the root.
  const std::string topLevel = "hooks.state.'/h:session_start:1:2'.trusted_hash = \"d\"\n" + config;
  EXPECT_EQ(
      CodexHookTrust::trustedKeys(topLevel),
      (Keys{"/h:session_start:1:2", "/h:stop:0:0", "/h:interrupt:0:0", "/h:session_end:0:0"}));
  using Hashes = std::map<std::string, std::string>;
  EXPECT_EQ(CodexHookTrust::trustedHashes(topLevel), (Hashes{{"/h:session_start:1:2", "d"},
                                                             {"/h:stop:0:0", "a"},
                                                             {"/h:interrupt:0:0", "b"},
                                                             {"/h:session_end:0:0", "c"}}));
  // When a table is repeated the later hash wins: "again" replaces "a".
  EXPECT_EQ(CodexHookTrust::trustedHashes(config + "[hooks.state.\"/h:stop:0:0\"]\n"
                                                   "trusted_hash = \"again\"\n")
                .at("/h:stop:0:0"),
            "again");
}

// Each case departs from an approving form in one way: an empty or non-string hash, the wrong
// letter case, no hash at all, a string where a table belongs, a table one level too deep, an
// array of tables, text after the header, a comment, or a missing equals sign.
TEST(CodexHookTrustKeys, WhatApprovesNothing) {
  const std::string cases[] = {
      "[hooks.state.\"/h:stop:0:0\"]\ntrusted_hash = \"\"\n",
      "[hooks.state.\"/h:stop:0:0\"]\ntrusted_hash = 5\n",
      "[hooks.state.\"/h:stop:0:0\"]\nTrusted_Hash = \"h\"\n",
      "[Hooks.state.\"/h:stop:0:0\"]\ntrusted_hash = \"h\"\n",
      "[hooks.state]\n\"/h:stop:0:0\" = {}\n",
      "[hooks.state]\n\"/h:stop:0:0\" = \"h\"\n",
      "[hooks.state.\"/h:stop:0:0\".more]\ntrusted_hash = \"h\"\n",
      "[[hooks.state.\"/h:stop:0:0\"]]\ntrusted_hash = \"h\"\n",
      "[hooks.state.\"/h:stop:0:0\"] junk\ntrusted_hash = \"h\"\n",
      "[hooks.state.\"/h:stop:0:0\"]\n# trusted_hash = \"h\"\n",
      "[hooks.state.\"/h:stop:0:0\"]\ntrusted_hash \"h\"\n",
  };
  for (const auto& config : cases)
    EXPECT_TRUE(CodexHookTrust::trustedKeys(config).empty()) << config;
}

// Keys under [[hooks.state]] belong to an array element, so stop:0:0 is skipped; the plain header
// after it makes keys count again, from stop:1:0 on.
TEST(CodexHookTrustKeys, AnArrayOfTablesHidesKeysUntilTheNextHeader) {
  const std::string config =
      "[[hooks.state]]\n"
      "\"/h:stop:0:0\" = { trusted_hash = \"h\" }\n"
      "[hooks.state]\n"
      "\"/h:stop:1:0\" = { trusted_hash = \"h\" }\n";
  EXPECT_EQ(CodexHookTrust::trustedKeys(config), (Keys{"/h:stop:1:0"}));
}

TEST(CodexHookTrustKeys, MultilineValuesHideTheirLines) {
  // Three traps for the line scanner. The header inside the triple quotes is text. The one-line
  // ''' value opens and closes at once, so it must not hide what follows. In the list, the quoted
  // "]" must not close the array and the inner bracket closes only itself, so the real header is
  // reached at depth zero.
  const std::string config =
      "note = \"\"\"starts here\n"
      "[hooks.state.\"/h:stop:0:0\"]\n"
      "trusted_hash = \"fake\"\n"
      "ends here\"\"\"\n"
      "same = '''one line'''\n"
      "list = [\n"
      "  \"]\",\n"
      "  'hooks.state.\"/h:stop:1:0\".trusted_hash = \"fake\"',\n"
      "  { a = [1,\n"
      "2] },\n"
      "]\n"
      "[hooks.state.\"/h:stop:2:0\"]\n"
      "trusted_hash = \"real\"\n";
  EXPECT_EQ(CodexHookTrust::trustedKeys(config), (Keys{"/h:stop:2:0"}));
}

TEST(CodexHookTrustKeys, EveryNewlineSplitsAndTheMarkIsDropped) {
  const std::string body = "[hooks.state.\"/h:stop:0:0\"]";
  // The last three are the UTF-8 bytes of U+0085, U+2028 and U+2029. If one of these did not
  // split, the hash would stay on the header's line, where trailing text voids the header.
  for (const std::string newline :
       {"\n", "\r\n", "\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    EXPECT_EQ(CodexHookTrust::trustedKeys(body + newline + "trusted_hash = \"h\""),
              (Keys{"/h:stop:0:0"}));
  // The three bytes are the UTF-8 byte order mark; left in place, they would stand before the
  // bracket and the line would not be a header.
  EXPECT_EQ(CodexHookTrust::trustedKeys("\xEF\xBB\xBF" + body + "\ntrusted_hash = \"h\""),
            (Keys{"/h:stop:0:0"}));
  // Only one mark is dropped.
  EXPECT_TRUE(
      CodexHookTrust::trustedKeys("\xEF\xBB\xBF\xEF\xBB\xBF" + body + "\ntrusted_hash = \"h\"")
          .empty());
}

// The comma between "a" and "b" sits inside an array and must not end the field, or the hash after
// it would be misread.
TEST(CodexHookTrustKeys, InlineTablesWithLiteralHashesAndArrays) {
  EXPECT_EQ(
      CodexHookTrust::trustedKeys(
          "[hooks.state]\n\"/h:stop:0:0\" = { events = [\"a\", \"b\"], trusted_hash = 'h' }\n"),
      (Keys{"/h:stop:0:0"}));
}

TEST(CodexHookTrustApproval, TheWorkedExample) {
  const HooksFile hooks;
  const std::string approved = trusted(hooks.path, "stop:0:0", stopHash);
  EXPECT_EQ(approvalOf(approved, stop, hooks.path), (Approval{1, 1}));
  EXPECT_EQ(approvalOf(trusted(hooks.path, "stop:0:0", ""), stop, hooks.path), (Approval{0, 1}));
  // An unread config leaves the approved number unknown, but the total comes from the positions
  // and is still 1.
  EXPECT_EQ(CodexHookTrust::approval(FileSystem::system(), std::nullopt, hooks.path, stop),
            (Approval{std::nullopt, 1}));
  // The config approves stop:0:0 and the handler is now looked for at stop:1:0, so the key no
  // longer matches and 0 of 1 are approved.
  EXPECT_EQ(approvalOf(approved, {{"Stop", {1, 0}}}, hooks.path), (Approval{0, 1}));
  EXPECT_EQ(approvalOf(approved, {}, hooks.path), (Approval{0, 0}));
}

// Codex stops running a handler whose content changed since it was approved.
TEST(CodexHookTrustApproval, AHandlerChangedSinceItsApprovalIsNotApproved) {
  const HooksFile hooks;
  // Rewrites the hooks file before asking, since approval compares the hashes with what the file
  // holds at that moment. The config keeps the hashes of the original handlers throughout.
  const auto approvedOf = [&](const json& root, const HookPositions& positions) {
    hooks.write(root);
    const std::string config = trusted(hooks.path, "stop:0:0", stopHash) +
                               trusted(hooks.path, "interrupt:1:0", interruptHash);
    return approvalOf(config, positions, hooks.path);
  };
  const HookPositions both = {{"Stop", {0, 0}}, {"Interrupt", {1, 0}}};
  EXPECT_EQ(approvedOf(installed, both), (Approval{2, 2}));

  // The Stop timeout goes from 2 to 5, so its hash differs from the trusted one; Interrupt is
  // unchanged, which leaves 1 of 2.
  json retimed = installed;
  retimed["hooks"]["Stop"][0]["hooks"][0]["timeout"] = 5;
  EXPECT_EQ(approvedOf(retimed, both), (Approval{1, 2}));
  // Written out as Codex fills it in, the handler is the same one.
  json defaults = installed;
  defaults["hooks"]["Stop"][0]["hooks"][0]["async"] = false;
  EXPECT_EQ(approvedOf(defaults, both), (Approval{2, 2}));
  // Stop has no matcher, so Codex drops one; PermissionRequest keeps it.
  json matched = installed;
  matched["hooks"]["Stop"][0]["matcher"] = "";
  EXPECT_EQ(approvedOf(matched, both), (Approval{2, 2}));

  const json permission = {{"hooks", {{"PermissionRequest", json::array({groupOf(ourHandler)})}}}};
  const std::string permissionHash = hashOf(permission, "PermissionRequest", {0, 0});
  json permissionMatched = permission;
  // Even an empty matcher enters the hash for this event, so the same edit that left Stop at 2 of
  // 2 takes this one from 1 to 0.
  permissionMatched["hooks"]["PermissionRequest"][0]["matcher"] = "";
  const std::string config = trusted(hooks.path, "permission_request:0:0", permissionHash);
  const HookPositions asked = {{"PermissionRequest", {0, 0}}};
  hooks.write(permission);
  EXPECT_EQ(approvalOf(config, asked, hooks.path), (Approval{1, 1}));
  hooks.write(permissionMatched);
  EXPECT_EQ(approvalOf(config, asked, hooks.path), (Approval{0, 1}));

  // A handler that is gone, or a hooks file that cannot be read, approves nothing.
  fs::remove(hooks.path);
  // approvedOf writes the file again as an empty object, so this is a readable file without
  // handlers. The broken file comes next.
  EXPECT_EQ(approvedOf(json::object(), both), (Approval{0, 2}));
  writeFile(hooks.path, "{ not json");
  EXPECT_EQ(approvalOf(trusted(hooks.path, "stop:0:0", stopHash), stop, hooks.path),
            (Approval{0, 1}));
}

TEST(CodexHookTrustApproval, TheStatusFollowsTheHash) {
  const HooksFile hooks;
  const std::string config = trusted(hooks.path, "stop:0:0", stopHash) +
                             trusted(hooks.path, "interrupt:1:0", interruptHash);
  const HookPositions both = {{"Stop", {0, 0}}, {"Interrupt", {1, 0}}};
  CodexTrustTracker tracker(false);
  // The signal at 101 comes after the hook change at 100. With that and 2 of 2 approved the status
  // is working; afterwards only the count changes, so the second status follows from the hash
  // alone.
  tracker.hookChanged(Instant(100));
  tracker.heard(Instant(101), true);
  tracker.counted(approvalOf(config, both, hooks.path));
  EXPECT_EQ(tracker.status(true), CodexHookStatus::working());

  json edited = installed;
  edited["hooks"]["Interrupt"][1]["hooks"][0]["timeout"] = 3;
  hooks.write(edited);
  tracker.counted(approvalOf(config, both, hooks.path));
  EXPECT_EQ(tracker.status(true), CodexHookStatus::waitingForApproval(1, 2));
}

TEST(CodexHookTrustApproval, EventsWithoutALabelDoNotCount) {
  // Only Stop has a label, so three positions give a total of 1.
  const HookPositions positions = {
      {"Stop", {0, 0}}, {"StopFailure", {0, 0}}, {"Notification", {0, 0}}};
  EXPECT_EQ(approvalOf("", positions, hooksPath), (Approval{0, 1}));
  EXPECT_EQ(CodexHookTrust::approval(FileSystem::system(), std::nullopt, hooksPath,
                                     {{"Notification", {0, 0}}}),
            (Approval{std::nullopt, 0}));
}

TEST(CodexHookTrustApproval, SamePathsWrittenDifferently) {
  TempDir temp;
  fs::create_directories(temp.path() / "home/.codex");
  const std::string real = temp / "home/.codex/hooks.json";
  writeFile(real, installed.dump());
  fs::create_directory_symlink(temp.path() / "home/.codex", temp.path() / "linked");
  // A colon in the folder name shows that the key's path is not cut at its first colon, both when
  // the spelling is exact and when it has to be resolved.
  const std::string colon = temp / "a:b";
  fs::create_directories(colon);
  writeFile(colon + "/hooks.json", installed.dump());
  const auto approvedFor = [](const std::string& written) {
    return trusted(written, "stop:0:0", stopHash);
  };
  // The folder "x" does not exist, so realpath on that spelling as written would fail; the
  // comparison has to cope with the missing part too.
  for (const std::string& written :
       {temp / "linked/hooks.json", temp / "home/.codex/./hooks.json",
        temp / "home/x/../.codex/hooks.json", temp / "home//.codex/hooks.json"})
    EXPECT_EQ(approvalOf(approvedFor(written), stop, real), (Approval{1, 1})) << written;
  EXPECT_EQ(approvalOf(approvedFor(temp / "other/hooks.json"), stop, real), (Approval{0, 1}));
  EXPECT_EQ(approvalOf(approvedFor(colon + "/hooks.json"), stop, colon + "/hooks.json"),
            (Approval{1, 1}));
  EXPECT_EQ(approvalOf(approvedFor(colon + "/./hooks.json"), stop, colon + "/hooks.json"),
            (Approval{1, 1}));
}

// Two spellings of the same hooks path approve one Stop handler, which counts once. The key
// without a path adds nothing and SessionStart has no key, so the result is 2 of 3.
TEST(CodexHookTrustApproval, EachHandlerCountsOnce) {
  const HooksFile hooks;
  const std::string config =
      "[hooks.state]\n"
      "'" +
      hooks.path + ":stop:0:0' = { trusted_hash = \"" + stopHash +
      "\" }\n"
      "'" +
      hooks.temp / "./hooks.json" + ":stop:0:0' = { trusted_hash = \"" + stopHash +
      "\" }\n"
      "'" +
      hooks.path + ":interrupt:1:0' = { trusted_hash = \"" + interruptHash +
      "\" }\n"
      "'stop:0:0' = { trusted_hash = \"" +
      stopHash + "\" }\n";
  EXPECT_EQ(approvalOf(config, {{"Stop", {0, 0}}, {"Interrupt", {1, 0}}, {"SessionStart", {0, 0}}},
                       hooks.path),
            (Approval{2, 3}));
}

TEST(CodexHookTrustApproval, TheHooksFilesOwnFormIsResolvedOncePerCall) {
  TempDir temp;
  for (const char* name : {"hooks.json", "a.json", "b.json"})
    writeFile(temp / name, installed.dump());
  // Both hashes are right for their position, but the keys name other files, so every path has to
  // be resolved before the answer can be 0.
  const std::string config =
      "[hooks.state]\n"
      "'" +
      temp / "a.json" + ":stop:0:0' = { trusted_hash = \"" + stopHash +
      "\" }\n"
      "'" +
      temp / "b.json" + ":interrupt:0:0' = { trusted_hash = \"" +
      hashOf(installed, "Interrupt", {0, 0}) + "\" }\n";
  const HookPositions positions = {{"Stop", {0, 0}}, {"Interrupt", {0, 0}}};
  // No failure is set; the class serves here to count the realpath calls.
  FailingFileSystem files;
  EXPECT_EQ(CodexHookTrust::approval(files, config, temp / "hooks.json", positions),
            (Approval{0, 2}));
  EXPECT_EQ(files.calls(FileSystem::Call::realpath), 3);  // the hooks file once, each key path once

  FailingFileSystem exact;
  const std::string same = "[hooks.state]\n'" + temp / "hooks.json" +
                           ":stop:0:0' = { trusted_hash = '" + stopHash + "' }\n";
  EXPECT_EQ(CodexHookTrust::approval(exact, same, temp / "hooks.json", positions),
            (Approval{1, 2}));
  // The key's path equals the hooks path letter for letter, so nothing needs resolving, not even
  // for Interrupt, which has no key.
  EXPECT_EQ(exact.calls(FileSystem::Call::realpath), 0);
}

TEST(CodexHookTrustConfig, ReadingTheConfiguration) {
  TempDir temp;
  const std::string config = temp / "config.toml";
  auto& files = FileSystem::system();
  // A missing config is a known state, in which nothing is approved, so it becomes an empty text
  // and counts 0 of 1. readConfig still reports it as unread.
  EXPECT_EQ(CodexHookTrust::configForApproval(files, config), "");
  EXPECT_FALSE(CodexHookTrust::readConfig(files, config));
  EXPECT_EQ(CodexHookTrust::approval(files, CodexHookTrust::configForApproval(files, config),
                                     hooksPath, {{"Stop", {0, 0}}}),
            (Approval{0, 1}));

  writeFile(config, "model = \"o\"\n");
  EXPECT_EQ(CodexHookTrust::configForApproval(files, config), "model = \"o\"\n");
  fs::create_symlink(config, temp.path() / "linked.toml");
  EXPECT_EQ(CodexHookTrust::readConfig(files, temp / "linked.toml"), "model = \"o\"\n");

  // The limit is inclusive: maxBytes are read whole, and one byte more is refused rather than cut
  // short.
  writeFile(config, std::string(CodexHookTrust::maxBytes, '#'));
  EXPECT_EQ(CodexHookTrust::readConfig(files, config)->size(), CodexHookTrust::maxBytes);
  writeFile(config, std::string(CodexHookTrust::maxBytes + 1, '#'));
  EXPECT_FALSE(CodexHookTrust::configForApproval(files, config));

  // The byte 0xFF occurs in no valid UTF-8 text, so the file counts as unreadable.
  writeFile(config, "name = \"\xff\"\n");
  EXPECT_FALSE(CodexHookTrust::configForApproval(files, config));

  fs::remove(config);
  fs::create_directory(config);
  EXPECT_FALSE(CodexHookTrust::configForApproval(files, config));
  // Opening a fifo for reading normally blocks until a writer comes, so a reader that did not
  // guard against it would hang the test here.
  const std::string fifo = temp / "fifo.toml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(CodexHookTrust::configForApproval(files, fifo));

  writeFile(temp / "ok.toml", "x = 1\n");
  FailingFileSystem failing;
  failing.fail(FileSystem::Call::read, EIO);
  EXPECT_FALSE(CodexHookTrust::configForApproval(failing, temp / "ok.toml"));
  // A failed read differs from a missing file: the approved number is unknown, not 0.
  EXPECT_EQ(CodexHookTrust::approval(failing,
                                     CodexHookTrust::configForApproval(failing, temp / "ok.toml"),
                                     hooksPath, {{"Stop", {0, 0}}}),
            (Approval{std::nullopt, 1}));
}

}  // namespace
