/*
 * Keeps the preferences in memory and mirrors them to a file when there is a backing. Each change
 * goes through `persist`, which compares the values with `written`, the last known file content,
 * and calls `write` if needed. Without a backing, or once it is closed, changes stay in memory.
 */
#include "Settings/SettingsDomain.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#include "Files/Files.h"
#include "Json/JSONDocument.h"

namespace {

// A settings file is a few kilobytes; far more than this is not one.
constexpr std::size_t maxSettingsBytes = std::size_t{16} << 20;

}  // namespace

std::string SettingsDomain::pathIn(std::string_view configFolder) {
  return Files::childPath(Files::childPath(configFolder, "Tovabrook"), "settings.json");
}

SettingsDomain::SettingsDomain(nlohmann::json values, std::optional<Backing> backing)
    : values_(std::move(values)), backing_(std::move(backing)) {}

SettingsDomain SettingsDomain::inMemory(nlohmann::json values) {
  if (!values.is_object()) values = nlohmann::json::object();
  return SettingsDomain(std::move(values), std::nullopt);
}

SettingsDomain SettingsDomain::file(FileSystem& files, std::string path, Clock clock, Warn warn) {
  // Cleared because the test below reads errno, and a value left by an earlier call could pass for
  // a missing file.
  errno = 0;
  const auto bytes = Files::read(files, path, maxSettingsBytes);
  const bool missing = !bytes && (errno == ENOENT || errno == ENOTDIR);
  auto values = bytes ? JSONDocument::parseObject(*bytes) : std::nullopt;
  // A parsed file is its own known content and a missing one counts as an empty object. Anything
  // else stays none, which later makes `write` set the file aside.
  std::optional<nlohmann::json> written = values;
  if (missing) written = nlohmann::json::object();
  return SettingsDomain(
      values.value_or(nlohmann::json::object()),
      Backing{&files, std::move(path), std::move(clock), std::move(warn), std::move(written)});
}

std::optional<nlohmann::json> SettingsDomain::object(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return *found;
}

void SettingsDomain::set(std::string_view key, nlohmann::json value) {
  // Must be asked before the assignment, which creates the key. Setting an existing key to the
  // value the file already holds writes nothing.
  const bool wasAbsent = !values_.contains(key);
  values_[std::string(key)] = std::move(value);
  persist(wasAbsent);
}

void SettingsDomain::remove(std::string_view key) {
  values_.erase(std::string(key));
  persist(false);
}

void SettingsDomain::removeDomain() {
  values_ = nlohmann::json::object();
  if (!backing_ || backing_->closed) return;
  // Closed before the unlink, so the domain stays closed even when the removal fails. A file that
  // is already gone draws no warning.
  backing_->closed = true;
  if (backing_->files->unlink(backing_->path) != 0 && errno != ENOENT)
    backing_->warn("settings: cannot remove " + backing_->path + ": " + std::strerror(errno));
}

void SettingsDomain::persist(bool always) {
  if (!backing_ || backing_->closed) return;
  if (!always && backing_->written == values_) return;
  // `written` changes only on success; after a failure it still differs from the new values, so
  // the next change tries again.
  if (write(*backing_)) {
    backing_->written = values_;
  } else {
    backing_->warn("settings: cannot write " + backing_->path + ": " + std::strerror(errno));
  }
}

bool SettingsDomain::write(Backing& backing) {
  FileSystem& files = *backing.files;
  if (!Files::createDirectories(files, Files::parentPath(backing.path), 0700)) return false;
  // The unreadable file must be moved away before the write replaces it; if that fails, nothing is
  // written.
  if (!backing.written) {
    const auto seconds = static_cast<long long>(std::trunc(backing.clock().secondsSince1970()));
    if (!Files::setAside(files, backing.path, seconds)) return false;
  }
  // Invalid UTF-8 in a folder name must not make every write fail.
  const std::string bytes =
      values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Only the owner may read or write the file, matching the 0700 used for folders.
  return Files::writeAtomically(files, backing.path, bytes, 0600);
}
