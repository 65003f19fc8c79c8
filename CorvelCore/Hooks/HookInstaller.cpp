/*
 * Plans and applies changes to an agent's settings file, and keeps the helper, the record of
 * additions and the older script in step with it. Install, uninstall and migrate first check that
 * the file can be read, then hand their edit to attempts, which runs it on a fresh snapshot and
 * repeats it when the file changed meanwhile. Install and migrate copy the helper before touching
 * the settings. The queries read the file anew on each call, so no settings content is held
 * between calls.
 */
#include "Hooks/HookInstaller.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Files/ExecutableFile.h"
#include "Files/Files.h"
#include "Hooks/HookSettings.h"

namespace {

using nlohmann::json;
using SettingsWrite::ChangedMeanwhile;
using SettingsWrite::Done;

constexpr int maxAttempts = 5;
constexpr mode_t executable = 0755;
constexpr mode_t privateFile = 0600;
constexpr mode_t privateFolder = 0700;
constexpr std::size_t maxRecordBytes = 64 * 1024;

// The exec replaces the shell with the helper, so input, output and exit status pass straight
// through to whoever ran the old script.
std::string legacyScriptText() {
  return "#!/bin/sh\n"
         "# Tovabrook: older sessions still run this file; the helper does the work (and stores "
         "no content).\n"
         "exec " +
         HookTarget::claudeCommand() + "\n";
}

// The pointer leads into `result` and is null when that holds a value, so the variant must outlive
// its use.
template <typename Value>
const HookInstallerError* errorOf(const std::variant<Value, HookInstallerError>& result) {
  return std::get_if<HookInstallerError>(&result);
}

bool hasHooksObject(const json& root) {
  const auto hooks = root.find("hooks");
  return hooks != root.end() && hooks->is_object();
}

bool writableByOthers(const struct stat& status) {
  return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The mode is changed through a descriptor whose owner is checked again, so it is the folder
// that was checked, not one swapped in since.
std::optional<FileError> madePrivate(FileSystem& files, const std::string& folder) {
  // O_NOFOLLOW makes the open fail if the folder's last path component is now a link, and
  // O_DIRECTORY if it is no longer a folder.
  const int fd = files.open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return FileError::fromErrno(folder);
  struct stat status {};
  std::optional<FileError> failure;
  if (files.fstat(fd, &status) != 0) {
    // The failure is captured before the descriptor is closed, since close may overwrite errno.
    failure = FileError::fromErrno(folder);
  } else if (status.st_uid != ::geteuid()) {
    failure = FileError{folder, EACCES};
  } else if (files.fchmod(fd, privateFolder) != 0) {
    failure = FileError::fromErrno(folder);
  }
  files.close(fd);
  return failure;
}

// Agents run the helper from this folder, so nobody else may be able to swap it. A folder of
// the user's that a umask such as 002 left group-writable is made private rather than refused.
std::optional<FileError> supportFolderRefusal(FileSystem& files, const std::string& folder) {
  struct stat status {};
  if (files.stat(folder, &status) != 0) return FileError::fromErrno(folder);
  // Ownership is checked before the mode, so only a folder of the user's is ever changed. Mode
  // 0775 has the group write bit and becomes 0700, while 0755 passes as it is.
  if (status.st_uid != ::geteuid()) return FileError{folder, EACCES};
  if (writableByOthers(status)) return madePrivate(files, folder);
  return std::nullopt;
}

}  // namespace

HookInstaller::HookInstaller(std::string settingsURL, std::string supportDir,
                             std::optional<std::string> helperURL, FileSystem& files)
    : HookInstaller(HookTarget::claude(std::move(settingsURL)), std::move(supportDir),
                    std::move(helperURL), files) {}

// locations_ is built from target_, not from the moved-from parameter, so target_ must stay
// declared before it in the class.
HookInstaller::HookInstaller(HookTarget target, std::string supportDir,
                             std::optional<std::string> helperURL, FileSystem& files)
    : target_(std::move(target)),
      helperURL_(std::move(helperURL)),
      locations_(target_, supportDir),
      files_(&files) {}

// Resolved afresh on each call, so reading and deleting act on the file a link leads to, and a
// link pointed elsewhere is followed the next time.
std::string HookInstaller::resolvedSettingsPath() const {
  return Files::resolvedPath(*files_, target_.fileURL);
}

std::variant<json, HookInstallerError> HookInstaller::loadRoot() const {
  return SettingsSnapshot::take(*files_, resolvedSettingsPath()).root();
}

std::variant<HookChange, HookInstallerError> HookInstaller::preview() const {
  auto root = loadRoot();
  if (const auto* error = errorOf(root)) return *error;
  auto planned = HookSettings::plan(target_, std::get<json>(std::move(root)));
  if (const auto* error = errorOf(planned)) return *error;
  return std::get<HookSettings::Plan>(std::move(planned)).change;
}

bool HookInstaller::needsMigration() const {
  const auto root = loadRoot();
  return !errorOf(root) && HookSettings::needsMigration(target_, std::get<json>(root));
}

bool HookInstaller::isInstalled() const {
  const auto root = loadRoot();
  return !errorOf(root) && HookSettings::isInstalled(target_, std::get<json>(root));
}

bool HookInstaller::hasOurEntries() const {
  const auto root = loadRoot();
  return errorOf(root) || HookSettings::hasOurs(target_, std::get<json>(root));
}

std::variant<HookPositions, HookInstallerError> HookInstaller::ourGroupPositions() const {
  const auto root = loadRoot();
  if (const auto* error = errorOf(root)) return *error;
  return HookSettings::ourGroupPositions(target_, std::get<json>(root));
}

// The first plan only checks that the settings can be changed, so unusable settings fail before
// anything is written. The helper comes next, because entries written first would name a command
// that may not exist yet.
std::optional<HookFailure> HookInstaller::install() {
  auto root = loadRoot();
  if (const auto* error = errorOf(root)) return *error;
  const auto validated = HookSettings::plan(target_, std::get<json>(std::move(root)));
  if (const auto* error = errorOf(validated)) return *error;
  if (auto failure = writeHelper()) return failure;
  std::optional<AddedMembers> additions;
  auto failure = attempts([&](const SettingsSnapshot& snapshot) -> SettingsWrite::Result {
    // An earlier round may have filled this in and then lost to another writer. If this round
    // finds nothing left to do, the stale value must not be recorded.
    additions.reset();
    auto current = snapshot.root();
    if (const auto* error = errorOf(current)) return *error;
    // What an earlier install added still counts while its entries are there; a file without
    // them starts afresh.
    const AddedMembers earlier = HookSettings::hasOurs(target_, std::get<json>(current))
                                     ? recordedAdditions()
                                     : AddedMembers{};
    auto planned = HookSettings::plan(target_, std::get<json>(std::move(current)));
    if (const auto* error = errorOf(planned)) return *error;
    const auto& [change, merged, added] = std::get<HookSettings::Plan>(planned);
    // With every event already present the settings file and the record both stay untouched.
    if (change.addedEvents.empty() && change.migratedEvents.empty()) return Done{};
    additions = earlier.mergedWith(added);
    return write(merged, snapshot);
  });
  if (failure) return failure;
  // Recorded only after the settings were written, so a failed write leaves the earlier record as
  // it was.
  if (additions) {
    if (auto recorded = recordAdditions(*additions)) return recorded;
  }
  return replaceLegacyScript();
}

std::optional<HookFailure> HookInstaller::uninstall(bool keepSharedFiles) {
  const auto validated = loadRoot();
  if (const auto* error = errorOf(validated)) return *error;
  // Read once, before the record file is deleted below, and used for every attempt.
  const AddedMembers added = recordedAdditions();
  auto failure =
      attempts([&](const SettingsSnapshot& snapshot) { return removeOurs(snapshot, added); });
  // Cleanup depends on what the file holds now, not on how the attempts ended. If it cannot be
  // read or still has entries, the record and the helper's files stay, because those entries may
  // still need them.
  const auto root = loadRoot();
  if (!errorOf(root) && !HookSettings::hasOurs(target_, std::get<json>(root))) {
    files_->unlink(locations_.added);
    if (!keepSharedFiles) removeHookData();
  }
  return failure;
}

std::optional<HookFailure> HookInstaller::migrate() {
  if (!target_.migratesLegacy) return std::nullopt;
  const auto root = loadRoot();
  if (const auto* error = errorOf(root)) return *error;
  // Without a hooks object there are no older commands to rewrite, so not even the helper is
  // copied.
  if (!hasHooksObject(std::get<json>(root))) return std::nullopt;
  if (auto failure = writeHelper()) return failure;
  auto failure = attempts([&](const SettingsSnapshot& snapshot) -> SettingsWrite::Result {
    auto current = snapshot.root();
    if (const auto* error = errorOf(current)) return *error;
    const auto migrated =
        HookSettings::withLegacyMigrated(target_, std::get<json>(std::move(current)));
    // Finding nothing to rewrite counts as success, so the older script below is still replaced.
    if (!migrated) return Done{};
    return write(*migrated, snapshot);
  });
  if (failure) return failure;
  return replaceLegacyScript();
}

void HookInstaller::refreshHelper() {
  const auto source = sourceHelper();
  if (!source) return;
  const auto shipped = Files::read(*files_, *source);
  if (!shipped) return;
  if (Files::exists(*files_, locations_.helper)) {
    // Both sides are optional, so an existing copy that cannot be read also differs from the
    // shipped bytes and is written again.
    if (Files::read(*files_, locations_.helper) != shipped) writeHelper();
    return;
  }
  // A missing helper is restored only when the settings are known to hold entries that run it; an
  // unreadable file restores nothing.
  const auto root = loadRoot();
  if (!errorOf(root) && HookSettings::hasOurs(target_, std::get<json>(root))) writeHelper();
}

// The snapshot is what the file must still match; a mismatch comes back as ChangedMeanwhile, which
// attempts answers with another round.
SettingsWrite::Result HookInstaller::write(const json& root, const SettingsSnapshot& expecting) {
  return SettingsWrite::write({*files_, target_, locations_, beforeSwap}, root, expecting);
}

SettingsWrite::Result HookInstaller::removeOurs(const SettingsSnapshot& snapshot,
                                                const AddedMembers& added) {
  const auto root = snapshot.root();
  if (const auto* error = errorOf(root)) return *error;
  const auto stripped = HookSettings::withoutOurs(target_, std::get<json>(root), added);
  if (!stripped) return Done{};
  // What remains may be an empty object or just an empty hooks structure. Without the marker the
  // file is not the app's to delete, so the stripped content is written back instead.
  const bool nothingLeft = stripped->empty() || HookSettings::isEmptyHooksRoot(*stripped);
  if (nothingLeft && Files::exists(*files_, locations_.marker)) {
    // The app made this file and nobody added to it: it goes, rather than staying empty.
    const auto again = loadRoot();
    if (const auto* error = errorOf(again)) return *error;
    // Deleting does not pass through write and its change check, so the content is compared here
    // instead. A difference starts another attempt rather than losing someone's edit.
    if (std::get<json>(again) != std::get<json>(root)) return ChangedMeanwhile{};
    const std::string resolved = resolvedSettingsPath();
    if (files_->unlink(resolved) != 0) return FileError::fromErrno(resolved);
    // The marker goes last: if deleting the settings fails, it is still there for a later
    // uninstall to recognise the file as the app's own.
    files_->unlink(locations_.marker);
    return Done{};
  }
  return write(*stripped, snapshot);
}

// Without a record (hooks installed before there was one) every target event counts as added
// and "hooks" as found, which is how removing behaved then.
AddedMembers HookInstaller::recordedAdditions() const {
  // A missing, oversized or unparsable record all lead to the same fallback.
  if (const auto bytes = Files::read(*files_, locations_.added, maxRecordBytes)) {
    if (auto recorded = AddedMembers::fromText(*bytes)) return *recorded;
  }
  return AddedMembers{.events = {target_.events.begin(), target_.events.end()}};
}

std::optional<HookFailure> HookInstaller::recordAdditions(const AddedMembers& added) {
  if (!Files::writeAtomically(*files_, locations_.added, added.text(), privateFile))
    return FileError::fromErrno(locations_.added);
  return std::nullopt;
}

// Every round takes a new snapshot, so `attempt` must work from the one it is given and carry
// nothing over from a previous round. Only ChangedMeanwhile repeats; success or a failure ends the
// loop at once. After five changed rounds the caller gets an unreadableSettings error.
std::optional<HookFailure> HookInstaller::attempts(
    const std::function<SettingsWrite::Result(const SettingsSnapshot&)>& attempt) {
  for (int count = 0; count < maxAttempts; ++count) {
    auto result = attempt(SettingsSnapshot::take(*files_, resolvedSettingsPath()));
    if (std::holds_alternative<ChangedMeanwhile>(result)) continue;
    if (auto* failure = std::get_if<HookFailure>(&result)) return std::move(*failure);
    return std::nullopt;
  }
  return HookInstallerError::unreadableSettings("the file keeps changing");
}

// A given path wins; otherwise the helper is sought beside the running program, so /opt/app/main
// leads to /opt/app/corvel-hook. A candidate that is not executable gives nothing, which
// writeHelper reports as an error and refreshHelper passes over in silence.
std::optional<std::string> HookInstaller::sourceHelper() const {
  std::string candidate;
  if (helperURL_) {
    candidate = *helperURL_;
  } else {
    std::string executablePath;
    if (files_->readlink("/proc/self/exe", &executablePath) != 0) return std::nullopt;
    candidate = Files::childPath(Files::parentPath(executablePath), "corvel-hook");
  }
  if (!Files::isExecutableFile(candidate)) return std::nullopt;
  return candidate;
}

std::optional<HookFailure> HookInstaller::writeHelper() {
  const auto source = sourceHelper();
  if (!source) return HookInstallerError::missingHookScript();
  const std::string& folder = locations_.supportDir;
  if (!Files::createDirectories(*files_, folder, privateFolder))
    return FileError::fromErrno(folder);
  // The folder may have existed already with another owner or mode, so it is checked after
  // creation and before the helper is placed in it.
  if (auto refusal = supportFolderRefusal(*files_, folder)) return *refusal;
  const auto bytes = Files::read(*files_, *source);
  if (!bytes) return FileError::fromErrno(*source);
  // Renamed over the old copy, so the helper the agents run is never missing or partial.
  if (!Files::writeAtomically(*files_, locations_.helper, *bytes, executable))
    return FileError::fromErrno(locations_.helper);
  return std::nullopt;
}

// Only a script that already exists is replaced; none is created where there was none. Both
// callers reach this after their settings step has succeeded.
std::optional<HookFailure> HookInstaller::replaceLegacyScript() {
  const std::string& script = locations_.legacyScript;
  if (!target_.migratesLegacy || !Files::exists(*files_, script)) return std::nullopt;
  if (!Files::writeAtomically(*files_, script, legacyScriptText(), executable))
    return FileError::fromErrno(script);
  return std::nullopt;
}

void HookInstaller::removeHookData() {
  // Results are ignored, so a file that is already gone does not stop the rest.
  for (const auto& path : locations_.hookData) files_->unlink(path);
}
