/*
 * Runs HookInstaller on real files in a throw-away home and checks what installing, removing,
 * migrating and refreshing leave on disk. A test lays out files, calls an installer made from
 * HookHome's paths and reads back the settings file and its companions in the support folder: the
 * helper copy, the ".created" marker, the ".backup" and the ".added" record. Those companions
 * carry state from one call to the next, so the order of calls inside a test matters. The
 * beforeSwap callback and a FileSystem subclass let a test change the settings in the middle of an
 * operation.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "FailingFileSystem.h"
#include "HookInstallerFixture.h"
#include "NestedJSON.h"
#include "Terminal/TerminalScript.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json appHandler(const std::string& command) {
  return {{"command", command}, {"timeout", 2}, {"type", "command"}};
}

// The whole root expected after installing into a missing Claude file: one group with an empty
// matcher and one handler under each event. Codex groups have no matcher, so this root does not
// fit them.
json installedClaudeRoot() {
  json hooks = json::object();
  for (const auto& event : HookTarget::claudeEvents())
    hooks[event] =
        json::array({{{"hooks", {appHandler(HookTarget::claudeCommand())}}, {"matcher", ""}}});
  return {{"hooks", hooks}};
}

TEST(HookInstallerInstall, IntoAMissingClaudeFile) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));

  // Neither the folder nor the file existed, so these are the modes the installer picks itself; a
  // file that already exists keeps its own mode.
  EXPECT_EQ(modeOf(home.home + "/.claude"), 0700u);
  EXPECT_EQ(modeOf(home.settings), 0600u);
  const std::string text = readFile(home.settings);
  // Compares bytes and not parsed values, so indentation, key order and the final newline are part
  // of the contract.
  EXPECT_EQ(text, *HookSettings::writingForm(installedClaudeRoot()));
  const std::string start =
      "{\n"
      "  \"hooks\": {\n"
      "    \"Notification\": [\n"
      "      {\n"
      "        \"hooks\": [\n"
      "          {\n"
      "            \"command\": \"\\\"$HOME/.local/share/Tovabrook/corvel-hook\\\"\",\n"
      "            \"timeout\": 2,\n"
      "            \"type\": \"command\"\n"
      "          }\n"
      "        ],\n"
      "        \"matcher\": \"\"\n"
      "      }\n"
      "    ],\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
  // The empty marker records that the app made the settings file. Uninstall may delete the file on
  // that basis, and there is no backup because nothing was there to save.
  EXPECT_EQ(readFile(home.inSupport("settings.json.created")), "");
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.backup")));
  EXPECT_EQ(readFile(home.inSupport("corvel-hook")), readFile(home.shippedHelper));
  EXPECT_EQ(modeOf(home.inSupport("corvel-hook")), 0755u);
  EXPECT_TRUE(temporariesIn(home.home + "/.claude").empty());
  EXPECT_TRUE(installer.isInstalled());
  EXPECT_TRUE(installer.hasOurEntries());
  EXPECT_FALSE(installer.needsMigration());
}

TEST(HookInstallerInstall, CodexFileGetsGroupsWithoutMatcher) {
  HookHome home;
  auto installer = home.codex();
  ASSERT_TRUE(succeeded(installer.install()));
  const json root = parsedFile(home.codexHooks);
  ASSERT_EQ(root.size(), 1u);
  std::vector<std::string> events;
  for (const auto& [event, groups] : root["hooks"].items()) {
    events.push_back(event);
    EXPECT_EQ(
        groups,
        json::array({{{"hooks", {appHandler("\"" + home.support + "/corvel-hook\" codex")}}}}));
  }
  // A json object iterates in key order, so the events come out sorted by name whatever order they
  // were added in.
  EXPECT_EQ(events,
            (std::vector<std::string>{"Interrupt", "PermissionRequest", "PostToolUse", "SessionEnd",
                                      "SessionStart", "Stop", "UserPromptSubmit"}));
  EXPECT_EQ(readFile(home.inSupport("codex-hooks.json.created")), "");
  EXPECT_EQ(std::get<HookPositions>(installer.ourGroupPositions()).at("Stop"),
            (HookPosition{0, 0}));
}

// Equal bytes alone would not show that the file was left alone, so the inode and both parts of
// the modification time are compared too. The helper copy is the opposite case: it is replaced by
// a new file, which gives it another inode.
TEST(HookInstallerInstall, ASecondInstallLeavesTheFileButRewritesTheHelper) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  const std::string bytes = readFile(home.settings);
  struct stat before {};
  ASSERT_EQ(::stat(home.settings.c_str(), &before), 0);
  const ino_t helperBefore = inodeOf(home.inSupport("corvel-hook"));

  ASSERT_TRUE(succeeded(installer.install()));
  struct stat after {};
  ASSERT_EQ(::stat(home.settings.c_str(), &after), 0);
  EXPECT_EQ(readFile(home.settings), bytes);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.backup")));
  EXPECT_NE(inodeOf(home.inSupport("corvel-hook")), helperBefore);
}

TEST(HookInstallerInstall, TheFirstRewriteOfAUsersFileKeepsAByteExactBackup) {
  HookHome home;
  // The uneven spacing and the tab make a backup that was parsed and written again differ from the
  // original.
  const std::string original = "{ \"model\" : \"x\",\n\t\"env\": {\"TOKEN\": \"secret\"} }";
  home.writeSettings(original, 0640);
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  const std::string backup = home.inSupport("settings.json.backup");
  EXPECT_EQ(readFile(backup), original);
  // The rewritten settings keep the user's 0640, but the backup is narrowed to 0600, as it holds
  // the same contents, tokens included.
  EXPECT_EQ(modeOf(backup), 0600u);
  EXPECT_EQ(modeOf(home.settings), 0640u);
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
  const json root = parsedFile(home.settings);
  EXPECT_EQ(root["model"], "x");
  EXPECT_EQ(root["env"]["TOKEN"], "secret");

  // By the second install the file has been rewritten twice, so making the backup again would
  // replace the user's original text with the app's formatting. The first backup has to survive.
  ASSERT_TRUE(succeeded(installer.uninstall(false)));
  ASSERT_TRUE(succeeded(installer.install()));
  ASSERT_TRUE(succeeded(installer.uninstall(true)));
  EXPECT_EQ(readFile(backup), original);
  // The file had no "hooks": removing takes out the one installing added.
  EXPECT_EQ(parsedFile(home.settings), (json{{"env", {{"TOKEN", "secret"}}}, {"model", "x"}}));
}

TEST(HookInstallerInstall, ALinkedSettingsFileStaysALink) {
  HookHome home;
  const std::string dotfiles = home.temp / "dotfiles";
  fs::create_directories(dotfiles);
  const std::string target = dotfiles + "/claude.json";
  writeFile(target, "{\"model\":\"x\"}");
  fs::create_directories(fs::path(home.settings).parent_path());
  fs::create_symlink(target, home.settings);

  auto installer = home.claude();
  std::vector<std::string> seenTemporaries;
  // Runs while the new contents are still in the temporary file. The temporary lies beside the
  // link's target and not beside the link, so the rename replaces the target and the link stays.
  installer.beforeSwap = [&] {
    seenTemporaries = temporariesIn(dotfiles);
    // A failing ASSERT leaves just this callback and not the test, which is why the size is
    // checked again after the install.
    ASSERT_EQ(seenTemporaries.size(), 1u);
    EXPECT_EQ(modeOf(dotfiles + "/" + seenTemporaries.front()), 0600u);
  };
  ASSERT_TRUE(succeeded(installer.install()));

  ASSERT_EQ(seenTemporaries.size(), 1u);
  const std::string name = seenTemporaries.front();
  EXPECT_EQ(name.rfind(".settings.json.tovabrook-tmp-", 0), 0u) << name;
  EXPECT_EQ(name.size(), std::string(".settings.json.tovabrook-tmp-").size() + 36);
  EXPECT_TRUE(fs::is_symlink(home.settings));
  EXPECT_EQ(fs::read_symlink(home.settings), target);
  EXPECT_TRUE(HookSettings::isInstalled(installer.target(), parsedFile(target)));
  EXPECT_EQ(readFile(home.inSupport("settings.json.backup")), "{\"model\":\"x\"}");
  EXPECT_TRUE(temporariesIn(dotfiles).empty());
  EXPECT_TRUE(temporariesIn(home.home + "/.claude").empty());
}

TEST(HookInstallerInstall, AnotherWritersChangeSurvivesTheRetry) {
  HookHome home;
  home.writeSettings("{}");
  auto installer = home.claude();
  int swaps = 0;
  // Changes the file on the first attempt alone. That attempt is dropped, the second starts from
  // the agent's text and succeeds, so the callback has run twice.
  installer.beforeSwap = [&] {
    if (swaps++ == 0) writeFile(home.settings, "{\"model\":\"from the agent\"}");
  };
  ASSERT_TRUE(succeeded(installer.install()));
  EXPECT_EQ(swaps, 2);
  const json root = parsedFile(home.settings);
  EXPECT_EQ(root["model"], "from the agent");
  EXPECT_TRUE(HookSettings::isInstalled(installer.target(), root));
  // The backup was made during the first attempt, from "{}", and the retry does not replace it
  // with the agent's version.
  EXPECT_EQ(readFile(home.inSupport("settings.json.backup")), "{}");
}

TEST(HookInstallerInstall, AFileThatKeepsChangingIsGivenUp) {
  HookHome home;
  home.writeSettings("{}");
  auto installer = home.claude();
  int swaps = 0;
  // Writes a different number before each swap, {"n":1} up to {"n":5}, so no attempt finds the
  // file as it read it. After five the installer gives up and the other writer's last text stays.
  installer.beforeSwap = [&] {
    writeFile(home.settings, "{\"n\":" + std::to_string(++swaps) + "}");
  };
  EXPECT_EQ(installerError(installer.install()),
            HookInstallerError::unreadableSettings("the file keeps changing"));
  EXPECT_EQ(swaps, 5);
  EXPECT_EQ(readFile(home.settings), "{\"n\":5}");
  EXPECT_TRUE(temporariesIn(home.home + "/.claude").empty());
}

TEST(HookInstallerInstall, AFileThatAppearsMeanwhileIsNeverReplaced) {
  HookHome home;
  auto installer = home.claude();
  int swaps = 0;
  // The install starts with no settings file, and one appears just before the move into place. The
  // move must not overwrite it, so the installer tries again and merges its entries into the new
  // file.
  installer.beforeSwap = [&] {
    if (swaps++ == 0) home.writeSettings("{\"model\":\"new\"}", 0600);
  };
  ASSERT_TRUE(succeeded(installer.install()));
  const json root = parsedFile(home.settings);
  EXPECT_EQ(root["model"], "new");
  EXPECT_TRUE(HookSettings::isInstalled(installer.target(), root));
}

TEST(HookInstallerInstall, LegacyCommandsAreMigratedAndHookShRewritten) {
  HookHome home;
  home.writeSettings(
      R"({"hooks":{"Stop":[{"matcher":"","hooks":[{"type":"command","command":"\"$HOME/Library/Application Support/Tovabrook/hook.sh\"","timeout":2}]}]}})");
  home.makeSupport();
  writeFile(home.inSupport("hook.sh"), "#!/bin/sh\nold\n");
  ::chmod(home.inSupport("hook.sh").c_str(), 0600);
  auto installer = home.claude();
  // Preview and needsMigration are asked before the install, because afterwards the legacy command
  // is gone and there is nothing left to report.
  EXPECT_TRUE(installer.needsMigration());
  const auto change = std::get<HookChange>(installer.preview());
  // Stop already holds a legacy command that is rewritten in place, so it counts as migrated and
  // is not among the six added events.
  EXPECT_EQ(change.migratedEvents, std::vector<std::string>{"Stop"});
  EXPECT_EQ(change.addedEvents.size(), 6u);

  ASSERT_TRUE(succeeded(installer.install()));
  EXPECT_EQ(parsedFile(home.settings)["hooks"]["Stop"],
            json::array({{{"hooks", {appHandler(HookTarget::claudeCommand())}}, {"matcher", ""}}}));
  EXPECT_FALSE(installer.needsMigration());
  // Sessions that started with the old command still run hook.sh, so an existing script is turned
  // into a forwarder to the helper. It was 0600 before and has to become executable.
  EXPECT_EQ(readFile(home.inSupport("hook.sh")),
            "#!/bin/sh\n"
            "# Tovabrook: older sessions still run this file; the helper does the work (and stores "
            "no content).\n"
            "exec \"$HOME/.local/share/Tovabrook/corvel-hook\"\n");
  EXPECT_EQ(modeOf(home.inSupport("hook.sh")), 0755u);
}

TEST(HookInstallerInstall, HookShIsNeverCreated) {
  HookHome home;
  // The script is rewritten just when it is already there; neither installing nor migrating may
  // bring it into a home that never had it.
  ASSERT_TRUE(succeeded(home.claude().install()));
  ASSERT_TRUE(succeeded(home.claude().migrate()));
  EXPECT_FALSE(home.exists(home.inSupport("hook.sh")));
}

TEST(HookInstallerInstall, CodexInstallLeavesHookShAlone) {
  HookHome home;
  home.makeSupport();
  writeFile(home.inSupport("hook.sh"), "old\n");
  ASSERT_TRUE(succeeded(home.codex().install()));
  EXPECT_EQ(readFile(home.inSupport("hook.sh")), "old\n");
}

TEST(HookInstallerInstall, ACodexEntryForAnOldSupportPathGetsANewGroupBesideIt) {
  HookHome home;
  fs::create_directories(fs::path(home.codexHooks).parent_path());
  const json old = {
      {"hooks", {{"type", "command"}, {"command", "\"/old/Tovabrook/corvel-hook\" codex"}}}};
  writeFile(home.codexHooks, json{{"hooks", {{"Stop", {old}}}}}.dump());
  auto installer = home.codex();
  ASSERT_TRUE(succeeded(installer.install()));
  const json stop = parsedFile(home.codexHooks)["hooks"]["Stop"];
  // The command names another support folder, so it is not taken for the app's own. The old group
  // keeps index 0 and the new one is appended, which gives position {1, 0}.
  ASSERT_EQ(stop.size(), 2u);
  EXPECT_EQ(stop[0], old);
  EXPECT_EQ(std::get<HookPositions>(installer.ourGroupPositions()).at("Stop"),
            (HookPosition{1, 0}));
}

TEST(HookInstallerInstall, ASettingsFolderThatCannotBeMadeLeavesTheFileAlone) {
  HookHome home;
  fs::create_directories(home.home);
  // A plain file takes the place of the folder, so creating the folder fails. The error names the
  // folder and not the settings file, and no marker may stay behind for a file that was never
  // made.
  writeFile(home.home + "/.claude", "a file where the folder should be");
  const auto failure = fileError(home.claude().install());
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, home.home + "/.claude");
  EXPECT_EQ(readFile(home.home + "/.claude"), "a file where the folder should be");
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
}

TEST(HookInstallerInstall, ARootThatCannotBeWrittenAsUtf8IsNotWritten) {
  HookHome home;
  // The byte 0xff never occurs in valid UTF-8. The Codex command contains the full support path,
  // so the root cannot be written as JSON text, and the install has to fail before the file or its
  // marker exists.
  const std::string support = home.temp /
                              "sup\xff"
                              "port";
  HookInstaller installer(HookTarget::codex(home.codexHooks, support), support, home.shippedHelper);
  const auto failure = fileError(installer.install());
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, EILSEQ);
  EXPECT_FALSE(home.exists(home.codexHooks));
  EXPECT_FALSE(home.exists(support + "/codex-hooks.json.created"));
}

TEST(HookInstallerUnreadable, FilesThisReaderCannotParseAreLeftUntouched) {
  // Four ways to be unreadable: no text at all, text cut off in the middle, a number beyond the
  // range of a double, and valid JSON whose root is an array and not an object.
  for (const std::string bytes : {"", "{\"hooks\":{\"Stop\":[", "{\"n\":1e400}", "[]"}) {
    HookHome home;
    home.writeSettings(bytes);
    home.makeSupport();
    writeFile(home.inSupport("hook-events.jsonl"), "events\n");
    auto installer = home.claude();
    // The three calls run in this order before the loop body checks the first result, so the
    // checks on disk below cover their combined effect.
    for (const auto& failure :
         {installer.install(), installer.uninstall(false), installer.migrate()}) {
      const auto error = installerError(failure);
      ASSERT_TRUE(error) << bytes;
      EXPECT_EQ(error->kind, HookInstallerError::Kind::unreadableSettings);
      EXPECT_FALSE(error->detail.empty());
    }
    EXPECT_EQ(readFile(home.settings), bytes);
    EXPECT_FALSE(home.exists(home.inSupport("corvel-hook"))) << bytes;
    EXPECT_FALSE(home.exists(home.inSupport("settings.json.backup")));
    EXPECT_TRUE(home.exists(home.inSupport("hook-events.jsonl")));
    EXPECT_TRUE(std::holds_alternative<HookInstallerError>(installer.preview()));
    EXPECT_TRUE(std::holds_alternative<HookInstallerError>(installer.ourGroupPositions()));
    EXPECT_FALSE(installer.isInstalled());
    EXPECT_FALSE(installer.needsMigration());
    // A file that cannot be read may still hold the app's entries, so this answers true while
    // isInstalled answers false. Code that relies on a false here to mean "nothing of ours is
    // left" needs that difference.
    EXPECT_TRUE(installer.hasOurEntries());
  }
}

TEST(HookInstallerUnreadable, SettingsNestedTooDeepAreRefusedAndLeftUntouched) {
  std::vector<std::string> contents = {readFile(TEST_FIXTURES_DIR "/settings-nested-65.json")};
  // The root object is a level of its own, so the arrays inside it are one fewer than the depth
  // wanted.
  for (const auto depth : tooDeepDepths)
    contents.push_back(R"({"hooks":{},"user":)" + nestedArrays(depth - 1) + "}");
  const auto refusal = HookInstallerError::unreadableSettings("nested deeper than 64 levels");
  for (const auto& bytes : contents) {
    for (const bool codex : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes.size()) + (codex ? " codex" : " claude"));
      HookHome home;
      const std::string path = codex ? home.codexHooks : home.settings;
      fs::create_directories(fs::path(path).parent_path());
      writeFile(path, bytes);
      home.makeSupport();
      writeFile(home.inSupport("hook-events.jsonl"), "events\n");
      auto installer = codex ? home.codex() : home.claude();
      EXPECT_EQ(installerError(installer.install()), refusal);
      EXPECT_EQ(installerError(installer.uninstall(false)), refusal);
      // Codex has no legacy commands to rewrite, so migrate reports success there even for a file
      // that the other calls refuse.
      EXPECT_EQ(installerError(installer.migrate()), codex ? std::nullopt : std::optional(refusal));
      EXPECT_EQ(std::get<HookInstallerError>(installer.preview()), refusal);
      EXPECT_TRUE(installer.hasOurEntries());
      EXPECT_EQ(readFile(path), bytes);
      EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
      EXPECT_FALSE(
          home.exists(home.inSupport(codex ? "codex-hooks.json.backup" : "settings.json.backup")));
      EXPECT_TRUE(home.exists(home.inSupport("hook-events.jsonl")));
    }
  }
}

TEST(HookInstallerInstall, AMemberOfTheUsersNestedToTheLimitIsKept) {
  HookHome home;
  // With the root object as the first level, 63 nested arrays reach exactly the limit of 64, and
  // the member has to come through the rewrite unchanged.
  const json user = json::parse(nestedArrays(63));
  home.writeSettings(json{{"user", user}}.dump());
  ASSERT_TRUE(succeeded(home.claude().install()));
  EXPECT_EQ(parsedFile(home.settings)["user"], user);
  EXPECT_TRUE(home.claude().isInstalled());
}

TEST(HookInstallerUnreadable, ShapeFailuresAreNamed) {
  HookHome home;
  home.writeSettings(R"({"hooks":{"Notification":{}}})");
  EXPECT_EQ(installerError(home.claude().install()),
            HookInstallerError::unreadableSettings("hooks.Notification is not an array"));
  home.writeSettings(R"({"hooks":[]})");
  EXPECT_EQ(std::get<HookInstallerError>(home.claude().preview()),
            HookInstallerError::unreadableSettings("\"hooks\" is not an object"));
  // A folder where the file should be cannot be read as a file. loadRoot reports this as
  // unreadable settings, with the text of EISDIR as the detail, and not as a FileError.
  fs::create_directories(home.settings + ".d");
  HookInstaller folder(home.settings + ".d", home.support, home.shippedHelper);
  EXPECT_EQ(std::get<HookInstallerError>(folder.loadRoot()),
            HookInstallerError::unreadableSettings(FileError{{}, EISDIR}.description()));
}

std::string fixture(const std::string& name) {
  return readFile(fs::path(TEST_FIXTURES_DIR) / name);
}

// Fuzzed files that installing then removing did not give back: the empty "Stop" lost its
// member, and a file without "hooks" gained an empty one.
TEST(HookInstallerUninstall, MembersItDidNotAddStayAsFound) {
  for (const std::string name : {"settings-empty-event.json", "settings-without-hooks.json"}) {
    const std::string original = fixture(name);
    HookHome home;
    // Both installers use the same support folder one after the other. Their records have
    // different names, so neither can spoil what the other remembers.
    for (auto installer : {home.claude(), home.codex()}) {
      const std::string& path = installer.target().fileURL;
      fs::create_directories(fs::path(path).parent_path());
      writeFile(path, original);
      ASSERT_TRUE(succeeded(installer.install())) << name;
      EXPECT_TRUE(installer.isInstalled()) << name;
      ASSERT_TRUE(succeeded(installer.uninstall(true))) << name;
      EXPECT_EQ(parsedFile(path), json::parse(original)) << name << " " << path;
    }
    // The record describes entries that are now gone, so a successful uninstall removes it as
    // well.
    EXPECT_FALSE(home.exists(home.inSupport("settings.json.added")));
    EXPECT_FALSE(home.exists(home.inSupport("codex-hooks.json.added")));
  }
}

TEST(HookInstallerUninstall, WhatAnEarlierInstallAddedStillCountsWhileItsEntriesStay) {
  HookHome home;
  home.writeSettings(fixture("settings-empty-event.json"));
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  json root = parsedFile(home.settings);
  // Removes one of the app's events while the others stay, so the second install adds SessionStart
  // alone. Its record has to be joined with the first one; on its own it would lose track of the
  // other events, and they would not all be taken out again.
  root["hooks"].erase("SessionStart");
  writeFile(home.settings, root.dump());
  ASSERT_TRUE(succeeded(installer.install()));  // adds SessionStart again
  ASSERT_TRUE(succeeded(installer.uninstall(true)));
  EXPECT_EQ(parsedFile(home.settings), json::parse(R"({"hooks":{"Stop":[]}})"));
}

TEST(HookInstallerUninstall, AFileWithoutTheAppsEntriesStartsTheRecordAfresh) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));  // made the file: "hooks" and every event added
  // The new file has none of the app's entries, but the old record still says that "hooks" and
  // Stop were added by installing. If it were kept, uninstall would take out the user's own
  // "hooks" and empty Stop.
  writeFile(home.settings, fixture("settings-empty-event.json"));
  ASSERT_TRUE(succeeded(installer.install()));
  ASSERT_TRUE(succeeded(installer.uninstall(true)));
  EXPECT_EQ(parsedFile(home.settings), json::parse(R"({"hooks":{"Stop":[]}})"));
}

// Hooks installed before installs kept a record: removing behaves as it did then.
TEST(HookInstallerUninstall, WithoutARecordEmptiedEventsGoAndHooksStays) {
  HookHome home;
  home.writeSettings(R"({"model":"x"})");
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  // Without the record uninstall cannot tell who added "hooks", so it leaves the emptied object in
  // place and does not risk removing a member of the user's.
  fs::remove(home.inSupport("settings.json.added"));
  ASSERT_TRUE(succeeded(installer.uninstall(true)));
  EXPECT_EQ(parsedFile(home.settings), (json{{"hooks", json::object()}, {"model", "x"}}));
}

TEST(HookInstallerUninstall, AnUntouchedFileOfTheAppsGoesWithItsMarker) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  writeFile(home.inSupport("hook-events.jsonl"), "e\n");
  // The argument false lets the shared files go too: the helper copy and the event log are deleted
  // along with the settings file, but the support folder itself stays.
  ASSERT_TRUE(succeeded(installer.uninstall(false)));
  EXPECT_FALSE(home.exists(home.settings));
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
  EXPECT_FALSE(home.exists(home.inSupport("hook-events.jsonl")));
  EXPECT_TRUE(home.exists(home.support));
  EXPECT_FALSE(installer.hasOurEntries());
}

TEST(HookInstallerUninstall, TheUsersOwnMemberKeepsTheFile) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  json root = parsedFile(home.settings);
  // The marker still says that the app made the file, but it now holds something of the user's.
  // Uninstall therefore rewrites it without the app's entries and does not delete it.
  root["model"] = "x";
  writeFile(home.settings, root.dump());
  ASSERT_TRUE(succeeded(installer.uninstall(true)));
  EXPECT_EQ(readFile(home.settings), "{\n  \"model\": \"x\"\n}\n");
  EXPECT_TRUE(home.exists(home.inSupport("corvel-hook")));
}

TEST(HookInstallerUninstall, AChangeBeforeTheDeletionIsRedone) {
  HookHome home;
  ASSERT_TRUE(succeeded(home.claude().install()));
  // Opens: the validation, the install record, the attempt's snapshot, then the check just
  // before deleting; the user's editor saves in between.
  struct EditorSavesOnThirdOpen : FileSystem {
    // Set by the test before the installer runs, since injectedFailure uses it without a check. It
    // must outlive the uninstall call.
    const HookHome* home = nullptr;
    int opens = 0;
    std::optional<int> injectedFailure(Call call) override {
      // The counter passes 4 just once, so the edit happens a single time and the retry is left in
      // peace. The installer had decided to delete the file; after the edit it has to read again
      // and keep "model".
      if (call == Call::open && ++opens == 4) {
        json root = parsedFile(home->settings);
        root["model"] = "x";
        writeFile(home->settings, root.dump());
      }
      // No failure is injected: the open goes ahead and sees the edited file.
      return std::nullopt;
    }
  } files;
  files.home = &home;
  ASSERT_TRUE(succeeded(home.claude(files).uninstall(false)));
  EXPECT_EQ(parsedFile(home.settings), (json{{"model", "x"}}));
  EXPECT_TRUE(home.exists(home.inSupport("settings.json.created")));
}

TEST(HookInstallerUninstall, SharedFilesOfAMissingSettingsFile) {
  const std::vector<std::string> shared = {"hook-events.jsonl", "hook-events.lock",
                                           "hook-events.offset", "hook.sh", "corvel-hook"};
  // The flag says whether the shared files stay, so each file's existence has to equal it. A
  // missing settings file is no error: there are no entries to remove, and the shared files are
  // still dealt with.
  for (const bool keep : {false, true}) {
    HookHome home;
    home.makeSupport();
    for (const auto& name : shared) writeFile(home.inSupport(name), name);
    // Lies in the same folder but does not belong to the hooks, so it has to survive with either
    // flag.
    writeFile(home.inSupport("registry.json"), "[]");
    ASSERT_TRUE(succeeded(home.claude().uninstall(keep)));
    for (const auto& name : shared) EXPECT_EQ(home.exists(home.inSupport(name)), keep) << name;
    EXPECT_TRUE(home.exists(home.inSupport("registry.json")));
    EXPECT_FALSE(home.exists(home.settings));
  }
}

TEST(HookInstallerUninstall, InvalidJsonDeletesNothing) {
  HookHome home;
  home.writeSettings("{not json");
  home.makeSupport();
  writeFile(home.inSupport("corvel-hook"), "x");
  writeFile(home.inSupport("hook-events.jsonl"), "e\n");
  // The settings are checked before anything is deleted. A file that cannot be parsed may still
  // contain commands that run the helper, and removing the helper would break them.
  EXPECT_TRUE(installerError(home.claude().uninstall(false)));
  EXPECT_EQ(readFile(home.settings), "{not json");
  EXPECT_TRUE(home.exists(home.inSupport("corvel-hook")));
  EXPECT_TRUE(home.exists(home.inSupport("hook-events.jsonl")));
}

TEST(HookInstallerUninstall, AFileNoLongerTheAppsLosesItsMarkerOnTheNextWrite) {
  HookHome home;
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.install()));
  writeFile(home.settings, "{\"model\":\"mine now\"}");
  // The file on disk is now the user's, so this install treats it as such: it drops the marker and
  // saves a backup. With the marker left in place, the later uninstall could take the file for the
  // app's own and delete it.
  ASSERT_TRUE(succeeded(installer.install()));
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
  EXPECT_EQ(readFile(home.inSupport("settings.json.backup")), "{\"model\":\"mine now\"}");
  ASSERT_TRUE(succeeded(installer.uninstall(false)));
  EXPECT_EQ(parsedFile(home.settings), (json{{"model", "mine now"}}));
}

TEST(HookInstallerMigrate, RewritesLegacyCommandsUnderEveryEvent) {
  HookHome home;
  // "Custom" is an event the app does not install, and its handler has neither type nor timeout.
  // Migration changes just the command text: it adds no missing members and no other events.
  home.writeSettings(R"({"hooks":{"Custom":[{"hooks":[{"command":"sh ~/Tovabrook/hook.sh"}]}]}})");
  auto installer = home.claude();
  ASSERT_TRUE(succeeded(installer.migrate()));
  EXPECT_EQ(
      parsedFile(home.settings),
      (json{{"hooks", {{"Custom", {{{"hooks", {{{"command", HookTarget::claudeCommand()}}}}}}}}}}));
  EXPECT_TRUE(home.exists(home.inSupport("corvel-hook")));
}

TEST(HookInstallerMigrate, NothingWithoutAHooksObjectOrForCodex) {
  HookHome home;
  home.writeSettings("{\"model\":\"x\"}");
  ASSERT_TRUE(succeeded(home.claude().migrate()));
  EXPECT_EQ(readFile(home.settings), "{\"model\":\"x\"}");
  // With nothing to migrate, the helper is not copied either, so the support folder is not even
  // created.
  EXPECT_FALSE(home.exists(home.support));
  ASSERT_TRUE(succeeded(home.codex().migrate()));
  EXPECT_FALSE(home.exists(home.support));
}

TEST(HookInstallerHelper, MissingOrNonExecutableSourcesAreMissingHookScript) {
  HookHome home;
  writeFile(home.temp / "app/plain", "x");
  ::chmod((home.temp / "app/plain").c_str(), 0644);
  // The folder "app" is a case of its own: folders normally have execute permission, so testing
  // that permission alone would accept it as a helper.
  for (const std::string& source :
       {home.temp / "app/plain", home.temp / "app/none", home.temp / "app"}) {
    HookInstaller installer(home.settings, home.support, source);
    EXPECT_EQ(installerError(installer.install()), HookInstallerError::missingHookScript())
        << source;
    // The source is checked before the settings are written, so no command can point to a helper
    // that was never copied.
    EXPECT_FALSE(home.exists(home.settings));
  }
  // By default the helper is looked for beside the running program, and there is none here.
  HookInstaller besideTheTests(home.settings, home.support, std::nullopt);
  EXPECT_EQ(installerError(besideTheTests.install()), HookInstallerError::missingHookScript());
}

// Agents execute the helper copy, so its folder must be the user's alone; a folder of the
// user's that others could write (umask 002 is common) is made private and used.
TEST(HookInstallerHelper, ASupportFolderOthersCanWriteIsMadePrivate) {
  // Each mode lets the group or others write, as bit 020 or 002 is set; 0702 has the second alone.
  // 0755 has neither, and a folder with that mode is left unchanged further down.
  for (const mode_t mode : {0770, 0775, 0702, 0777}) {
    HookHome home;
    home.makeSupport();
    ::chmod(home.support.c_str(), mode);
    EXPECT_TRUE(succeeded(home.claude().install())) << mode;
    EXPECT_EQ(modeOf(home.support), 0700u) << mode;
    EXPECT_EQ(readFile(home.inSupport("corvel-hook")), readFile(home.shippedHelper)) << mode;
    EXPECT_TRUE(home.exists(home.settings)) << mode;
  }
}

TEST(HookInstallerHelper, ASupportFolderThatCannotBeMadePrivateIsRefused) {
  HookHome home;
  home.makeSupport();
  ::chmod(home.support.c_str(), 0770);
  FailingFileSystem files;
  // The first fchmod is the one that should make the folder private. Its failure stops the install
  // before the helper is copied and before the settings are touched.
  files.fail(FileSystem::Call::fchmod, EPERM);
  EXPECT_EQ(fileError(home.claude(files).install()), (FileError{home.support, EPERM}));
  EXPECT_EQ(modeOf(home.support), 0770u);
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
  EXPECT_FALSE(home.exists(home.settings));
}

TEST(HookInstallerHelper, AFolderOfTheUsersThatOthersCannotWriteIsLeftAsItIs) {
  HookHome home;
  home.makeSupport();
  ::chmod(home.support.c_str(), 0755);
  EXPECT_TRUE(succeeded(home.claude().install()));
  EXPECT_EQ(modeOf(home.support), 0755u);
}

TEST(HookInstallerHelper, ASupportFolderOfAnotherUserIsRefused) {
  HookHome home;
  home.makeSupport();
  // Minus one leaves the group as it is. The owner only has to differ from the user running the
  // test; no such account needs to exist.
  if (::chown(home.support.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "only root can give the folder away";
  EXPECT_EQ(fileError(home.claude().install()), (FileError{home.support, EACCES}));
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
  EXPECT_FALSE(home.exists(home.settings));
}

TEST(HookInstallerHelper, RefreshCopiesOnlyWhatIsNeeded) {
  HookHome home;
  auto installer = home.claude();
  // There is no settings file, so nothing refers to the helper and a refresh must not create it.
  installer.refreshHelper();
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));  // no entries of the app

  ASSERT_TRUE(succeeded(installer.install()));
  // The inode tells a copy that was left alone from one replaced with the same bytes, which the
  // contents could not show.
  const ino_t copied = inodeOf(home.inSupport("corvel-hook"));
  installer.refreshHelper();
  EXPECT_EQ(inodeOf(home.inSupport("corvel-hook")), copied);  // identical: not written

  writeFile(home.inSupport("corvel-hook"), "stale");
  installer.refreshHelper();
  EXPECT_EQ(readFile(home.inSupport("corvel-hook")), readFile(home.shippedHelper));

  fs::remove(home.inSupport("corvel-hook"));
  installer.refreshHelper();  // missing while the file holds the app's entries
  EXPECT_EQ(readFile(home.inSupport("corvel-hook")), readFile(home.shippedHelper));
  EXPECT_EQ(modeOf(home.inSupport("corvel-hook")), 0755u);

  // The stale copy is the only helper left when the source is missing, so a refresh must not
  // delete or empty it.
  HookInstaller noSource(home.settings, home.support, home.temp / "app/none");
  writeFile(home.inSupport("corvel-hook"), "stale");
  noSource.refreshHelper();
  EXPECT_EQ(readFile(home.inSupport("corvel-hook")), "stale");
}

// The commands written run the real helper through the agent's shell.
TEST(HookInstallerCommands, RunTheInstalledHelper) {
  HookHome home;
  // The name holds characters that the shell treats specially, even inside double quotes. The
  // paths below are assigned again because they were built from the old home and do not follow a
  // change to it.
  home.home = home.temp / "we\"ird $HOME `x` \\ 'home'";
  home.settings = home.home + "/.claude/settings.json";
  home.codexHooks = home.home + "/.codex/hooks.json";
  home.support = home.home + "/.local/share/Tovabrook";
  home.shippedHelper = CORVEL_HOOK_PATH;
  auto claude = home.claude();
  auto codex = home.codex();
  ASSERT_TRUE(succeeded(claude.install()));
  ASSERT_TRUE(succeeded(codex.install()));
  const std::string payload = home.temp / "payload.json";
  writeFile(payload, R"({"hook_event_name":"Stop","session_id":"s1"})");
  for (const auto& file : {home.settings, home.codexHooks}) {
    const std::string command = parsedFile(file)["hooks"]["Stop"][0]["hooks"][0]["command"];
    // The line passes through two shells. The outer one strips shellQuote's quoting, and the inner
    // one receives the command exactly as stored in the file. HOME is set for it because the
    // Claude command finds the helper through $HOME, while the Codex command holds the full path.
    const std::string line = "HOME=" + TerminalScript::shellQuote(home.home) + " /bin/sh -c " +
                             TerminalScript::shellQuote(command) + " < " +
                             TerminalScript::shellQuote(payload);
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
  }
  const std::string log = readFile(home.inSupport("hook-events.jsonl"));
  // The helper appends one line per run. The settings file comes first in the loop, so the text
  // before the first newline is from Claude's command and the rest from Codex's.
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  const std::string claudeLine = log.substr(0, log.find('\n'));
  const std::string codexLine = log.substr(log.find('\n') + 1);
  // Claude's events carry no provider at all; the "codex" argument in the other command is what
  // sets it.
  EXPECT_EQ(claudeLine.find("provider"), std::string::npos) << log;
  EXPECT_NE(codexLine.find("\"provider\":\"codex\""), std::string::npos) << log;
}

}  // namespace
