#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Files/DirectoryListing.h"
#include "Files/FileStamp.h"
#include "Files/FileSystem.h"
#include "Files/Files.h"
#include "Files/ListedFolder.h"
#include "Files/ParsedFiles.h"
#include "Json/JSONDocument.h"

// Reads one of Claude Code's folders that keep a JSON file per record. The layout says which
// listed entries hold a record, where its file lies below the entry, what a decoded file makes
// and how the records gather into a snapshot; what it declares, such as its parse, the reader
// offers too. Keeps no state between reads but what it leaves in the cache it is given.
template <typename Layout>
class RecordFolderReader : public Layout {
 public:
  using Record = typename Layout::Record;
  using Snapshot = typename Layout::Snapshot;

  // Record files are small; a bigger one makes no record.
  static constexpr std::size_t maxFileSize = 1'048'576;

  // What each record file was read as on the last listing; nothing for an unreadable one.
  using Cache = ParsedFiles<std::optional<Record>>;

  explicit RecordFolderReader(std::string dir, FileSystem& files = FileSystem::system(),
                              Cache* cache = nullptr)
      : dir_(std::move(dir)), files_(&files), cache_(cache) {}

  // Every listed entry that holds a record, in name order, gathered as the layout says. Never
  // fails. Through the cache when given.
  Snapshot read() const {
    Snapshot snapshot;
    const ListedFolder folder(*files_, dir_);
    const auto& listing = folder.listing();
    snapshot.folderUnlistable = listing.outcome == DirectoryListing::Outcome::unlistable;
    Layout::reserve(snapshot, listing.entries.size());
    std::string path;  // one for every file, so that none makes a string of its own
    for (const auto& entry : listing.entries)
      if (Layout::holdsRecord(entry))
        Layout::gather(snapshot, entry.name, readFile(entry.name, &folder, path));
    if (cache_) cache_->endPass();
    return snapshot;
  }

  // The record of one entry, read directly without listing the folder. A name that is not a
  // plain name of a child of the folder gives nothing without touching the disk.
  std::optional<Record> read(std::string_view name) const {
    if (!isChildName(name)) return std::nullopt;
    std::string path;
    return readFile(std::string(name), nullptr, path);
  }

  const std::string& dir() const { return dir_; }

 private:
  // A NUL would end the path at the system call and name another file.
  static bool isChildName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
  }

  // The record file of the entry `name`, kept in the cache when it is read through the listed
  // folder; `path` is where its path is built.
  std::optional<Record> readFile(const std::string& name, const ListedFolder* folder,
                                 std::string& path) const {
    const auto decode = [&name](const std::optional<std::string>& bytes) -> std::optional<Record> {
      const auto object = bytes ? JSONDocument::parseObject(*bytes) : std::nullopt;
      if (!object) return std::nullopt;
      return Layout::recordOf(*object, name);
    };
    path.assign(dir_).append("/").append(name).append(Layout::fileInEntry);
    if (folder && cache_) {
      // Below the folder, the path's own end names the file.
      const char* inFolder = path.c_str() + dir_.size() + 1;
      return cache_->get(*files_, path, maxFileSize, decode,
                         [&] { return FileStamp::of(*folder, inFolder); });
    }
    return decode(Files::read(*files_, path, maxFileSize));
  }

  std::string dir_;
  FileSystem* files_;
  Cache* cache_;
};
