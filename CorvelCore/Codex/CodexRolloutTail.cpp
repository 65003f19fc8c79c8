/*
 * Resolves a rollout path, opens the file, reads its last bytes and searches those lines from the
 * end for a task or a timestamp. lastTask and approvalCheck take the same path: rolloutFile must
 * accept the name before OpenFile opens it, and the size measured at opening then bounds every
 * read. approvalCheck also passes the open descriptor to the ReviewerCache, which scans more than
 * the tail.
 */
#include "Codex/CodexRolloutTail.h"

#include <filesystem>
#include <string_view>

#include "CodexAncestor.h"
#include "Files/Files.h"

namespace CodexRolloutTail {
namespace {

// An open file, closed when it goes out of scope.
class OpenFile {
 public:
  OpenFile(FileSystem& files, const std::string& path)
      : files_(files), fd_(Files::openRegular(files, path, &status_)) {}
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) files_.close(fd_);
  }

  int fd() const { return fd_; }

  std::optional<std::uint64_t> size() const {
    if (fd_ < 0 || status_.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(status_.st_size);
  }

 private:
  FileSystem& files_;
  // Must stay declared before fd_: members are initialised in declaration order, and openRegular
  // fills this while fd_ is being initialised, so a later {} would wipe the result.
  struct stat status_ {};
  int fd_;
};

// Walks backwards and stops at the first line `read` accepts, so unreadable lines after it are
// skipped. Result cannot be deduced and is named by the caller.
template <typename Result, typename Read>
std::optional<Result> lastOf(const std::vector<std::string>& lines, Read read) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (auto result = read(*line)) return result;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> rolloutFile(const std::string& path, const std::string& codexDir,
                                       FileSystem& files) {
  std::string resolved, root;
  if (files.realpath(path, &resolved) != 0) return std::nullopt;
  if (files.realpath((std::filesystem::path(codexDir) / "sessions").string(), &root) != 0)
    return std::nullopt;
  // Both paths are resolved, so a link inside the folder that leads outside it fails the prefix
  // test. The added "/" keeps a sibling such as "sessions-old" from matching.
  if (Files::pathExtension(CodexAncestor::lastComponent(resolved)) != "jsonl" ||
      !resolved.starts_with(root + "/"))
    return std::nullopt;
  return resolved;
}

std::optional<std::vector<std::string>> tail(FileSystem& files, int fd, std::uint64_t size,
                                             std::size_t limit) {
  // With the default limit, a size of 100,000 starts at 34,464, and a size of 65,536 or less
  // starts at 0 and keeps its first line.
  const std::uint64_t start = size > limit ? size - limit : 0;
  const auto data = Files::readAt(files, fd, start, limit);
  if (!data || data->empty()) return std::nullopt;
  std::string_view rest(*data);
  const auto firstLineFeed = rest.find('\n');
  if (firstLineFeed == std::string_view::npos) return std::nullopt;
  // Reading from inside the file starts in the middle of a line.
  if (start != 0) rest.remove_prefix(firstLineFeed + 1);
  std::vector<std::string> lines;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    // An unfinished last line is kept too: "a\n\nb" gives "a" and "b".
    if (end != 0) lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return lines;
}

std::optional<Task> lastTask(const std::string& path, const std::string& codexDir,
                             FileSystem& files) {
  const auto resolved = rolloutFile(path, codexDir, files);
  if (!resolved) return std::nullopt;
  const OpenFile file(files, *resolved);
  const auto size = file.size();
  if (!size) return std::nullopt;
  const auto lines = tail(files, file.fd(), *size);
  if (!lines) return std::nullopt;
  return lastOf<Task>(*lines, RolloutLine::task);
}

std::optional<ApprovalCheck> approvalCheck(const std::string& thread, const std::string& path,
                                           const std::string& codexDir, ReviewerCache& reviewers,
                                           FileSystem& files) {
  const auto resolved = rolloutFile(path, codexDir, files);
  if (!resolved) return std::nullopt;
  const OpenFile file(files, *resolved);
  const auto size = file.size();
  if (!size) return std::nullopt;
  // The setting may stand far before the tail, so the cache scans for it. The resolved path is the
  // key, so different spellings of one path share an entry.
  ApprovalCheck check{.autoReview = reviewers.scan(files, file.fd(), thread, *resolved, *size)};
  if (const auto lines = tail(files, file.fd(), *size))
    check.lastLineAt = lastOf<Instant>(*lines, RolloutLine::timestamp);
  return check;
}

}  // namespace CodexRolloutTail
