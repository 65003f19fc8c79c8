/*
 * Turns opening at login on and off by writing or unlinking one desktop entry, and answers whether
 * it is on by reading that file again. No flag is cached, so a change made by another program
 * shows at the next query. The file system object is held by pointer and must outlive the item.
 */
#include "Settings/LoginItem.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <QCoreApplication>

#include "Files/Files.h"
#include "L10n/L10n.h"
#include "Settings/AutostartEntry.h"

namespace {

// An autostart entry is a handful of lines.
constexpr std::size_t maxEntryBytes = 64 * 1024;

}  // namespace

LoginItem::LoginItem(FileSystem& files, std::string entryPath, std::string program)
    : files_(&files), entryPath_(std::move(entryPath)), program_(std::move(program)) {}

LoginItem LoginItem::live(std::string_view configFolder) {
  return LoginItem(FileSystem::system(), entryPathIn(configFolder),
                   QCoreApplication::applicationFilePath().toStdString());
}

std::string LoginItem::entryPathIn(std::string_view configFolder) {
  return Files::childPath(Files::childPath(configFolder, "autostart"), "tovabrook.desktop");
}

std::optional<std::string> LoginItem::set(bool on) {
  if (!on) {
    // ENOTDIR means part of the path is no folder, so no entry can be there either.
    if (files_->unlink(entryPath_) == 0 || errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return L10n::tr("로그인 항목에서 빼지 못했어요: %@", std::strerror(errno));
  }
  const auto entry = AutostartEntry::text(program_);
  // No system call failed here, so EINVAL supplies the description.
  if (!entry) return L10n::tr("로그인 항목에 넣지 못했어요: %@", std::strerror(EINVAL));
  if (Files::createDirectories(*files_, Files::parentPath(entryPath_), 0700) &&
      Files::writeAtomically(*files_, entryPath_, *entry, 0600))
    return std::nullopt;
  return L10n::tr("로그인 항목에 넣지 못했어요: %@", std::strerror(errno));
}

bool LoginItem::enabled() const {
  if (!Files::exists(*files_, entryPath_)) return false;
  const auto entry = Files::read(*files_, entryPath_, maxEntryBytes);
  // An entry that exists but yields no text counts as on.
  return !entry || AutostartEntry::enabled(*entry);
}
