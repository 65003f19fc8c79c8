#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Files/FileStamp.h"
#include "Files/FileSystem.h"
#include "Files/Files.h"

// What a reader made of each file it read on the last pass, kept while the file is the same
// under a settled stamp (FileStamp): an unchanged file then costs one stat and no open, read or
// parse. The files not asked for on a pass are forgotten at its end. Lock-guarded.
template <typename Parsed>
class ParsedFiles {
 public:
  // What the reader makes of the file's bytes, or of nothing when it could not be read.
  using Parse = std::function<Parsed(const std::optional<std::string>& bytes)>;
  // The stamp the file at the path has now, asked only for a file with a kept parse.
  using StampNow = std::function<std::optional<FileStamp>()>;

  // The parse of the file at `path`: the kept one while it is the same file, else one of a fresh
  // read through the one opening rule (Files::read), kept when the file's stamp is settled.
  Parsed get(FileSystem& files, const std::string& path, std::size_t maxBytes, const Parse& parse,
             const StampNow& stampNow) {
    std::lock_guard lock(mutex_);
    if (const auto kept = kept_.find(path); kept != kept_.end()) {
      const auto stamp = stampNow();
      if (stamp && stamp->sameSettled(kept->second.stamp))
        return asked_.insert(kept_.extract(kept)).position->second.parsed;
      kept_.erase(kept);
    }
    struct stat status {};
    const auto bytes = Files::read(files, path, maxBytes, &status);
    Parsed parsed = parse(bytes);
    if (bytes) asked_.insert_or_assign(path, Kept{FileStamp::of(status), parsed});
    return parsed;
  }

  // Ends a pass: only the files asked for on it are kept for the next.
  void endPass() {
    std::lock_guard lock(mutex_);
    kept_ = std::exchange(asked_, {});
  }

 private:
  struct Kept {
    FileStamp stamp;
    Parsed parsed;
  };

  std::mutex mutex_;
  std::unordered_map<std::string, Kept> kept_;  // from the last pass, not yet asked for on this one
  std::unordered_map<std::string, Kept> asked_;  // asked for on this pass
};
