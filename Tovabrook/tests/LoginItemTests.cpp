/*
 * Covers the autostart entry as text, as a file that LoginItem writes and removes, and as a switch
 * in the settings. The quoting tests read the Exec value back with a small parser of their own, so
 * they check what a desktop would run and not just the spelling. Failures are injected through a
 * FailingFileSystem and compared with the localized text built from the same errno.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "L10n/L10n.h"
#include "Settings/AutostartEntry.h"
#include "Settings/LoginItem.h"
#include "SettingsFixture.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

std::string registerFailure(int error) {
  return L10n::tr("로그인 항목에 넣지 못했어요: %@", std::strerror(error));
}

// The program an Exec value runs, undoing the string escape, then "%%", then the quoting.
std::optional<std::string> parsedExec(const std::string& value) {
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      unescaped += value[i];
      continue;
    }
    // A backslash with nothing after it is malformed, so the whole value is refused.
    if (++i == value.size()) return std::nullopt;
    const char c = value[i];
    // Any other escaped character stands for itself, which turns a doubled backslash into one.
    unescaped += c == 's' ? ' ' : c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  std::string command;
  for (std::size_t i = 0; i < unescaped.size(); ++i) {
    // Skips the first of two percent signs, so "100%%" becomes "100%"; a single one is kept.
    if (unescaped[i] == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') ++i;
    command += unescaped[i];
  }
  // The size check comes first: front and back need a non-empty string, and a lone quote would
  // pass as both ends.
  if (command.size() < 2 || command.front() != '"' || command.back() != '"') return std::nullopt;
  std::string program;
  for (std::size_t i = 1; i + 1 < command.size(); ++i) {
    if (command[i] == '\\') ++i;
    program += command[i];
  }
  return program;
}

// The leading newline in the search makes the key start a line, and 6 is the length of "\nExec=".
// If the value is the last text without a line break, end is npos and substr cuts the huge count
// at the end of the string.
std::optional<std::string> execOf(const std::string& entry) {
  const auto at = entry.find("\nExec=");
  if (at == std::string::npos) return std::nullopt;
  const auto end = entry.find('\n', at + 1);
  return parsedExec(entry.substr(at + 6, end - at - 6));
}

TEST(LoginItem, SwitchingOnWritesAPrivateEntryAndOffRemovesIt) {
  TempDir temp;
  LoginItem item(FileSystem::system(), LoginItem::entryPathIn(temp.path().string()),
                 "/opt/tovabrook/tovabrook");
  EXPECT_EQ(item.entryPath(), temp / "autostart/tovabrook.desktop");
  EXPECT_FALSE(item.enabled());

  EXPECT_EQ(item.set(true), std::nullopt);
  EXPECT_TRUE(item.enabled());
  EXPECT_EQ(readFile(item.entryPath()),
            "[Desktop Entry]\nType=Application\nName=Tovabrook\n"
            "Exec=\"/opt/tovabrook/tovabrook\"\nX-GNOME-Autostart-enabled=true\n");
  struct stat status {};
  ASSERT_EQ(::stat(item.entryPath().c_str(), &status), 0);
  // Nobody but the owner may read or write the entry.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  EXPECT_EQ(item.set(false), std::nullopt);
  EXPECT_FALSE(item.enabled());
  EXPECT_FALSE(fs::exists(item.entryPath()));
  // Switching off twice is not an error: a missing file is already the wanted state.
  EXPECT_EQ(item.set(false), std::nullopt);
}

TEST(LoginItem, TheExecValueParsesBackToTheProgram) {
  for (const std::string program :
       {"/opt/My Apps/tovabrook", "/home/u/$HOME/bin\\tova", "/x/100%/\"quoted\" `tick`/a b"}) {
    const auto entry = AutostartEntry::text(program);
    ASSERT_TRUE(entry) << program;
    EXPECT_EQ(execOf(*entry), program) << *entry;
  }
  EXPECT_EQ(AutostartEntry::execValue("/a b/$c\\d%"), R"("/a b/\\$c\\\\d%%")");
}

TEST(LoginItem, APathWithALineBreakCannotBeRegistered) {
  TempDir temp;
  LoginItem item(FileSystem::system(), temp / "autostart/tovabrook.desktop", "/opt/a\nb/app");
  EXPECT_EQ(item.set(true), registerFailure(EINVAL));
  EXPECT_FALSE(fs::exists(item.entryPath()));
  // Control characters other than line breaks are refused too, here DEL.
  EXPECT_EQ(AutostartEntry::execValue("/opt/\x7f/app"), std::nullopt);
}

TEST(LoginItem, FailuresComeBackAsTheUsersTexts) {
  TempDir temp;
  FailingFileSystem files;
  LoginItem item(files, temp / "autostart/tovabrook.desktop", "/usr/bin/tovabrook");
  files.fail(Call::rename, EIO);
  EXPECT_EQ(item.set(true), registerFailure(EIO));
  EXPECT_FALSE(item.enabled());

  // The entry has to exist before its removal can fail; after the failed unlink it is still there,
  // so the item still reads as enabled.
  files.heal(Call::rename);
  ASSERT_EQ(item.set(true), std::nullopt);
  files.fail(Call::unlink, EACCES);
  EXPECT_EQ(item.set(false), L10n::tr("로그인 항목에서 빼지 못했어요: %@", std::strerror(EACCES)));
  EXPECT_TRUE(item.enabled());
}

TEST(LoginItem, AnEntrySwitchedOffInItsGroupIsNotEnabled) {
  struct Case {
    const char* entry;
    bool enabled;
  };
  for (const auto& [entry, enabled] : {
           // Keys count inside the [Desktop Entry] group alone, spaces around the equals sign and
           // value are ignored, and the last line needs no line break. Empty text reads as
           // enabled, while a missing file does not.
           Case{"[Desktop Entry]\nExec=x\n", true},
           Case{"[Desktop Entry]\nHidden=true\n", false},
           Case{"[Desktop Entry]\nHidden = true \n", false},
           Case{"[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n", true},
           Case{"[Desktop Entry]\nX-GNOME-Autostart-enabled=false", false},
           Case{"[Desktop Action x]\nHidden=true\n[Desktop Entry]\nExec=x\n", true},
           Case{"[Desktop Entry]\nExec=x\n[Other]\nHidden=true\n", true},
           Case{"", true},
       }) {
    EXPECT_EQ(AutostartEntry::enabled(entry), enabled) << entry;
    TempDir temp;
    writeFile(temp / "tovabrook.desktop", entry);
    EXPECT_EQ(LoginItem(FileSystem::system(), temp / "tovabrook.desktop", "/x").enabled(), enabled);
  }
}

TEST(LoginItem, TheLiveItemRunsThisExecutableFromTheConfigFolder) {
  const LoginItem item = LoginItem::live("/home/u/.config");
  EXPECT_EQ(item.entryPath(), "/home/u/.config/autostart/tovabrook.desktop");
  EXPECT_EQ(item.program(), QCoreApplication::applicationFilePath().toStdString());
  EXPECT_TRUE(item.program().starts_with('/'));
}

TEST(LoginItem, TheSettingsSwitchTheItemAndNeverStoreIt) {
  SettingsFixture fixture;
  AppSettings& s = *fixture.settings;
  EXPECT_EQ(s.setLaunchAtLogin(true), std::nullopt);
  EXPECT_TRUE(s.launchAtLoginEnabled());
  EXPECT_TRUE(fs::exists(fixture.temp.path() / "autostart/tovabrook.desktop"));
  EXPECT_EQ(s.setLaunchAtLogin(false), std::nullopt);
  EXPECT_FALSE(s.launchAtLoginEnabled());
  // The file is the single record of the switch, so no stored setting can disagree with it.
  EXPECT_EQ(s.defaults().object("launchAtLogin"), std::nullopt);
}

}  // namespace
