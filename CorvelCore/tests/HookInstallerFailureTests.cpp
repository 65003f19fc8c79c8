#include <filesystem>

#include <gtest/gtest.h>

#include "FailingFileSystem.h"
#include "HookInstallerFixture.h"

// What each failing step of a write leaves on disk. The failing call is picked by its kind and by
// how many calls of that kind the operation makes before it, as listed with each case.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Call = FileSystem::Call;

const std::string usersFile = R"({"model":"x"})";

// A file of the user's that already holds the app's entries, with its backup made long ago, so
// that uninstall's only write is the settings file itself.
void installOverUsersFile(const HookHome& home) {
  home.writeSettings(usersFile);
  ASSERT_TRUE(succeeded(home.claude().install()));
  ASSERT_EQ(readFile(home.inSupport("settings.json.backup")), usersFile);
}

void expectNoTemporaries(const HookHome& home) {
  EXPECT_TRUE(temporariesIn(home.home + "/.claude").empty());
  for (const auto& entry : fs::directory_iterator(home.support))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(HookInstallerFailures, TheHelperCopyFailing) {
  HookHome home;
  home.writeSettings(usersFile);
  home.makeSupport();
  writeFile(home.inSupport("corvel-hook"), "old helper");
  FailingFileSystem files;
  files.fail(Call::rename, EIO);  // the first rename places the helper copy
  EXPECT_EQ(fileError(home.claude(files).install()),
            (FileError{home.inSupport("corvel-hook"), EIO}));
  EXPECT_EQ(readFile(home.settings), usersFile);
  EXPECT_EQ(readFile(home.inSupport("corvel-hook")), "old helper");
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.backup")));
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, TheBackupFailing) {
  struct Case {
    Call call;
    int afterSuccesses;  // the helper copy's own calls of that kind come first
  };
  for (const Case c :
       {Case{Call::renameNoReplace, 0}, Case{Call::fchmod, 1}, Case{Call::write, 1}}) {
    HookHome home;
    home.writeSettings(usersFile);
    home.makeSupport();
    writeFile(home.inSupport("settings.json.created"), "");  // the user has taken the file over
    FailingFileSystem files;
    files.fail(c.call, EIO, c.afterSuccesses);
    EXPECT_EQ(fileError(home.claude(files).install()),
              (FileError{home.inSupport("settings.json.backup"), EIO}));
    EXPECT_EQ(readFile(home.settings), usersFile);
    EXPECT_FALSE(home.exists(home.inSupport("settings.json.backup")));
    EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
    expectNoTemporaries(home);
  }
}

TEST(HookInstallerFailures, TheTemporaryFileCannotBeCreated) {
  HookHome home;
  installOverUsersFile(home);
  const std::string installed = readFile(home.settings);
  FailingFileSystem files;
  // After the validation's, the install record's and the snapshot's reads.
  files.fail(Call::open, ENOSPC, 3);
  const auto failure = fileError(home.claude(files).uninstall(true));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, EACCES);
  const std::string prefix = home.home + "/.claude/.settings.json.tovabrook-tmp-";
  EXPECT_EQ(failure->path.rfind(prefix, 0), 0u) << failure->path;
  EXPECT_EQ(failure->path.size(), prefix.size() + 36);
  EXPECT_EQ(readFile(home.settings), installed);
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, WritingOrClosingTheTemporaryFileFails) {
  struct Case {
    Call call;
    int afterSuccesses;
  };
  // Closes before the temporary's: the validation's, the install record's, the snapshot's and the
  // final check's reads.
  for (const Case c : {Case{Call::write, 0}, Case{Call::fsync, 0}, Case{Call::close, 4}}) {
    HookHome home;
    installOverUsersFile(home);
    const std::string installed = readFile(home.settings);
    FailingFileSystem files;
    files.fail(c.call, EIO, c.afterSuccesses);
    const auto failure = fileError(home.claude(files).uninstall(true));
    ASSERT_TRUE(failure) << static_cast<int>(c.call);
    EXPECT_EQ(failure->code, EIO);
    EXPECT_NE(failure->path.find(".settings.json.tovabrook-tmp-"), std::string::npos);
    EXPECT_EQ(readFile(home.settings), installed);
    EXPECT_EQ(readFile(home.inSupport("settings.json.backup")), usersFile);
    expectNoTemporaries(home);
  }
}

TEST(HookInstallerFailures, TheSwapFailing) {
  HookHome home;
  installOverUsersFile(home);
  const std::string installed = readFile(home.settings);
  FailingFileSystem files;
  files.fail(Call::rename, EXDEV);
  EXPECT_EQ(fileError(home.claude(files).uninstall(true)), (FileError{home.settings, EXDEV}));
  EXPECT_EQ(readFile(home.settings), installed);
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, TheMarkerOfANewFileFailing) {
  HookHome home;
  FailingFileSystem files;
  files.fail(Call::rename, EIO, 1);  // after the helper copy's
  EXPECT_EQ(fileError(home.claude(files).install()),
            (FileError{home.inSupport("settings.json.created"), EIO}));
  EXPECT_FALSE(home.exists(home.settings));
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.created")));
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, MovingANewFileIntoPlaceFailing) {
  HookHome home;
  FailingFileSystem files;
  files.fail(Call::renameNoReplace, EIO);
  EXPECT_EQ(fileError(home.claude(files).install()), (FileError{home.settings, EIO}));
  EXPECT_FALSE(home.exists(home.settings));
  EXPECT_EQ(readFile(home.inSupport("settings.json.created")), "");
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, AFileThatAppearsJustBeforeTheMoveIsKept) {
  HookHome home;
  struct AgentWritesFirst : FileSystem {
    const HookHome* home = nullptr;
    std::optional<int> injectedFailure(Call call) override {
      if (call == Call::renameNoReplace) home->writeSettings("{\"agent\":1}", 0600);
      return std::nullopt;
    }
  } files;
  files.home = &home;
  EXPECT_EQ(fileError(home.claude(files).install()), (FileError{home.settings, EEXIST}));
  EXPECT_EQ(readFile(home.settings), "{\"agent\":1}");
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, DeletingTheAppsFileFailing) {
  HookHome home;
  ASSERT_TRUE(succeeded(home.claude().install()));
  const std::string installed = readFile(home.settings);
  FailingFileSystem files;
  files.fail(Call::unlink, EBUSY);
  EXPECT_EQ(fileError(home.claude(files).uninstall(false)), (FileError{home.settings, EBUSY}));
  EXPECT_EQ(readFile(home.settings), installed);
  EXPECT_TRUE(home.exists(home.inSupport("settings.json.created")));
  EXPECT_TRUE(home.exists(home.inSupport("corvel-hook")));
}

TEST(HookInstallerFailures, TheLegacyScriptFailingAfterTheWrite) {
  HookHome home;
  home.writeSettings(usersFile);
  home.makeSupport();
  writeFile(home.inSupport("hook.sh"), "old\n");
  FailingFileSystem files;
  files.fail(Call::rename, EIO, 3);  // after the helper copy, the swap and the install record
  EXPECT_EQ(fileError(home.claude(files).install()), (FileError{home.inSupport("hook.sh"), EIO}));
  EXPECT_TRUE(HookSettings::isInstalled(home.claude().target(), parsedFile(home.settings)));
  EXPECT_EQ(readFile(home.inSupport("hook.sh")), "old\n");
}

TEST(HookInstallerFailures, TheInstallRecordFailingAfterTheWrite) {
  HookHome home;
  home.writeSettings(usersFile);
  FailingFileSystem files;
  files.fail(Call::rename, EIO, 2);  // after the helper copy and the swap
  EXPECT_EQ(fileError(home.claude(files).install()),
            (FileError{home.inSupport("settings.json.added"), EIO}));
  EXPECT_TRUE(HookSettings::isInstalled(home.claude().target(), parsedFile(home.settings)));
  EXPECT_FALSE(home.exists(home.inSupport("settings.json.added")));
  expectNoTemporaries(home);
}

TEST(HookInstallerFailures, KeepsChangingStillDeletesTheSharedFilesWhenAllowed) {
  HookHome home;
  installOverUsersFile(home);
  writeFile(home.inSupport("hook-events.jsonl"), "e\n");
  auto installer = home.claude();
  // The agent rewrites the file before every swap, the last time without the app's entries.
  int swaps = 0;
  installer.beforeSwap = [&] {
    json root = parsedFile(home.settings);
    root["n"] = ++swaps;
    writeFile(home.settings, swaps < 5 ? root.dump() : usersFile);
  };
  EXPECT_EQ(installerError(installer.uninstall(false)),
            HookInstallerError::unreadableSettings("the file keeps changing"));
  EXPECT_EQ(swaps, 5);
  EXPECT_EQ(readFile(home.settings), usersFile);
  EXPECT_FALSE(home.exists(home.inSupport("hook-events.jsonl")));
  EXPECT_FALSE(home.exists(home.inSupport("corvel-hook")));
}

}  // namespace
