/*
 * Finds a session's transcript below the projects folder and takes its custom and AI titles from
 * it, reading as little as it can. locate() tries the path made from the working folder, then the
 * place remembered, then the project folders in turn; read() goes on where the last scan stopped.
 * The remembered state is shared under one mutex, which at(), locate(), projectFolders() and
 * read() expect their caller to hold. beginPass() opens each refresh, dropping old entries and
 * making sizeSeen() answer only for files looked at since.
 */
#include "Claude/TranscriptTitleReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Claude/SafeSessionID.h"
#include "Files/DirectoryListing.h"
#include "Files/Files.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"
#include "Utf8.h"

namespace {

// Only lines holding this are parsed as JSON: both title keys end in it.
constexpr std::string_view titleMarker = "-title\"";
// How long a failed search and a listing of the projects folder stand.
constexpr double searchPause = 60;

bool isAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads one line into the titles; true when it set one.
bool readTitleLine(std::string_view line, TranscriptTitles& titles) {
  const auto object = JSONDocument::parseObject(line);
  if (!object) return false;
  JSONObjectReader members(*object);
  // The marker can also stand in ordinary text, so the type decides. A line that sets no title
  // leaves both as they were.
  const auto type = members.lenient("type", JSONFields::string);
  if (type == "custom-title") {
    if (auto title = members.lenient("customTitle", JSONFields::string)) {
      titles.customTitle = std::move(title);
      return true;
    }
  } else if (type == "ai-title") {
    if (auto title = members.lenient("aiTitle", JSONFields::string)) {
      titles.aiTitle = std::move(title);
      return true;
    }
  }
  return false;
}

}  // namespace

TranscriptTitleReader::TranscriptTitleReader(std::string projectsDir, std::uint64_t tailBytes,
                                             std::uint64_t fullScanLimit,
                                             std::function<Instant()> now, FileSystem& files)
    : projectsDir_(std::move(projectsDir)),
      tailBytes_(tailBytes),
      fullScanLimit_(fullScanLimit),
      now_(std::move(now)),
      files_(&files) {}

std::string TranscriptTitleReader::transcriptURL(std::string_view projectsDir, std::string_view cwd,
                                                 std::string_view sessionId) {
  // Built in one string: two steps of every pass ask for each session's path.
  std::string path;
  // The 8 is for the two slashes and ".jsonl".
  path.reserve(projectsDir.size() + 2 * cwd.size() + sessionId.size() + 8);
  path.append(projectsDir);
  path += '/';
  if (std::all_of(cwd.begin(), cwd.end(),
                  [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    // One unit a byte, and no bad sequence to replace: the folder is mapped in place.
    const std::size_t folder = path.size();
    path.append(cwd);
    // Starts behind the projects folder, whose own path must stay as it is: "/Users/a.b" becomes
    // "-Users-a-b".
    std::replace_if(
        path.begin() + static_cast<std::ptrdiff_t>(folder), path.end(),
        [](char byte) { return !isAsciiLetterOrDigit(byte); }, '-');
  } else {
    // The lead byte alone tells how many dashes a scalar makes: a two-byte letter one, a four-byte
    // scalar two.
    for (const char byte : Utf8::lossy(cwd)) {
      const auto unit = static_cast<unsigned char>(byte);
      if (unit < 0x80)
        path += isAsciiLetterOrDigit(byte) ? byte : '-';
      else if (unit >= 0xF0)
        path += "--";  // outside the basic plane: two UTF-16 units
      else if (unit >= 0xC0)
        path += '-';
      // continuation bytes belong to the scalar already counted
    }
  }
  path += '/';
  path.append(sessionId);
  path += ".jsonl";
  return path;
}

std::optional<TranscriptTitles> TranscriptTitleReader::titles(std::string_view cwd,
                                                              std::string_view sessionId) {
  if (cwd.empty() || !SafeSessionID::buildsPath(sessionId)) return std::nullopt;
  std::lock_guard lock(mutex_);
  const auto found = locate(transcriptURL(projectsDir_, cwd, sessionId), sessionId);
  if (!found) return std::nullopt;
  return read(found->path, found->status);
}

bool TranscriptTitleReader::transcriptExists(std::string_view cwd, std::string_view sessionId) {
  // An id that cannot go into a path cannot be looked up, so its transcript is not reported
  // missing. Unlike in titles(), an empty cwd does not end the look-up, as the search by id can
  // still succeed.
  if (!SafeSessionID::buildsPath(sessionId)) return true;
  std::lock_guard lock(mutex_);
  return locate(transcriptURL(projectsDir_, cwd, sessionId), sessionId).has_value();
}

// Lists the folder afresh instead of using the remembered list, which may be up to a minute old.
bool TranscriptTitleReader::isReadable() const {
  return DirectoryListing::of(*files_, projectsDir_).outcome == DirectoryListing::Outcome::listed;
}

bool TranscriptTitleReader::deletedInApp(std::string_view projectsDir, std::string_view cwd,
                                         std::string_view sessionId, FileSystem& files) {
  if (cwd.empty() || !SafeSessionID::buildsPath(sessionId)) return false;
  const std::string expected = transcriptURL(projectsDir, cwd, sessionId);
  struct stat status {};
  // A transcript still in its expected place settles it, whatever a marker says. Other project
  // folders are not searched.
  if (files.stat(expected, &status) == 0) return false;
  const std::string marker =
      Files::parentPath(expected) + "/" + std::string(sessionId) + ".desktop-released.json";
  const auto bytes = Files::read(files, marker, maxMarkerSize);
  const auto object = bytes ? JSONDocument::parseObject(*bytes) : std::nullopt;
  // Only a marker that parses and gives exactly this reason counts; a missing or broken one means
  // not deleted.
  return object && JSONObjectReader(*object).lenient("reason", JSONFields::string) == "delete";
}

std::optional<TranscriptTitleReader::Located> TranscriptTitleReader::at(std::string path) {
  struct stat status {};
  if (files_->stat(path, &status) != 0) {
    // The path stands for every transcript once known there: a failed stat forgets its titles.
    cache_.erase(path);
    sizes_.erase(path);
    return std::nullopt;
  }
  // Stored before the return below moves `path` away.
  sizes_[path] = {static_cast<std::uint64_t>(status.st_size), pass_};
  return Located{std::move(path), status};
}

void TranscriptTitleReader::beginPass() {
  std::lock_guard lock(mutex_);
  // What the last pass did not look at is gone; the rest is kept, so that its paths need no
  // new allocation.
  std::erase_if(sizes_, [&](const auto& item) { return item.second.pass != pass_; });
  ++pass_;
  const Instant now = now_();
  // These three go by time and not by pass, so a session left out of a few passes keeps its titles
  // and its place.
  const auto unasked = [&](const auto& item) { return now - item.second.asked >= forgetAfter; };
  std::erase_if(cache_, unasked);
  std::erase_if(found_, unasked);
  std::erase_if(missed_, unasked);
}

TranscriptTitleReader::Remembered TranscriptTitleReader::remembered() {
  std::lock_guard lock(mutex_);
  return {cache_.size(), found_.size(), missed_.size()};
}

std::optional<std::uint64_t> TranscriptTitleReader::sizeSeen(const std::string& path) {
  std::lock_guard lock(mutex_);
  const auto seen = sizes_.find(path);
  // Sizes of the previous pass are still in the map after beginPass(), so the pass is compared
  // too; a stale size counts as not seen.
  if (seen == sizes_.end() || seen->second.pass != pass_) return std::nullopt;
  return seen->second.size;
}

std::optional<TranscriptTitleReader::Located> TranscriptTitleReader::locate(
    std::string expected, std::string_view sessionId) {
  // Tried first even while a failed search is paused, so a transcript that appears in its usual
  // place is found at once.
  if (auto here = at(std::move(expected))) return here;
  const Instant now = now_();
  if (const auto it = found_.find(sessionId); it != found_.end()) {
    if (auto there = at(it->second.path)) {
      it->second.asked = now;
      return there;
    }
    // The iterator is still good: at() erases from the cache and the sizes only, never from this
    // map.
    found_.erase(it);
  }
  // The pause runs from the search itself, not from the last question: missed at 0 s and asked at
  // 30 s, the id is searched for again from 60 s on. `asked` only keeps the entry from being
  // forgotten.
  if (const auto it = missed_.find(sessionId);
      it != missed_.end() && now - it->second.at < searchPause) {
    it->second.asked = now;
    return std::nullopt;
  }
  // The first folder in listing order that holds the transcript wins.
  for (const auto& folder : projectFolders(now)) {
    auto candidate = at(folder + "/" + std::string(sessionId) + ".jsonl");
    if (!candidate) continue;
    found_.insert_or_assign(std::string(sessionId), Found{candidate->path, now});
    if (const auto missed = missed_.find(sessionId); missed != missed_.end()) missed_.erase(missed);
    return candidate;
  }
  // Replaces an older miss, so the pause starts anew.
  missed_.insert_or_assign(std::string(sessionId), Missed{now, now});
  return std::nullopt;
}

// The reference points into folderList_ and holds until the next listing replaces it; the loop in
// locate() does nothing that would.
const std::vector<std::string>& TranscriptTitleReader::projectFolders(Instant now) {
  if (folderList_ && now - folderList_->at < searchPause) return folderList_->folders;
  // A folder that cannot be listed counts as empty: the search simply fails.
  std::vector<std::string> folders;
  for (const auto& entry : DirectoryListing::of(*files_, projectsDir_).entries)
    folders.push_back(projectsDir_ + "/" + entry.name);
  folderList_ = FolderList{now, std::move(folders)};
  return folderList_->folders;
}

std::optional<TranscriptTitles> TranscriptTitleReader::read(const std::string& path,
                                                            const struct stat& status) {
  const FileTime mtime = FileTime::modificationOf(status);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  const Instant now = now_();
  const auto cached = cache_.find(path);
  // Time and size must both match; then the file is not even opened.
  if (cached != cache_.end() && cached->second.mtime == mtime && cached->second.size == size) {
    cached->second.asked = now;
    return cached->second.titles;
  }

  const int fd = Files::openRegular(*files_, path);
  if (fd < 0) {
    // A file that cannot be opened keeps its earlier titles. Its stored time and size stay
    // unchanged, so the next call tries again.
    if (cached == cache_.end()) return std::nullopt;
    cached->second.asked = now;
    return cached->second.titles;
  }
  TranscriptTitles titles;
  Scan first;
  // `consumed` is the offset behind the last complete line read. A file at least that long is
  // taken as appended to and keeps its titles; a shorter one was rewritten and starts over with
  // none.
  if (cached != cache_.end() && size >= cached->second.consumed) {
    titles = cached->second.titles;
    const std::uint64_t consumed = cached->second.consumed;
    // With a tail of 400, 1000 bytes consumed and a size of 1300, only 300 bytes are read. At a
    // size of 1500 the scan starts at 1100, perhaps inside a line, so it drops the first piece.
    if (size - consumed <= tailBytes_)
      first = scan(fd, consumed, size, false, titles);
    else  // grew by more than a tail: titles in the skipped middle stay unseen
      first = scan(fd, size - tailBytes_, size, true, titles);
  } else {
    const std::uint64_t start = size <= tailBytes_ ? 0 : size - tailBytes_;
    first = scan(fd, start, size, start != 0, titles);
    // Only when the tail held no title, and only below the limit, is the whole file read. This
    // scan just fills in the titles; the place to go on from stays the tail scan's.
    if (!first.foundTitle && size > tailBytes_ && size < fullScanLimit_)
      scan(fd, 0, size, false, titles);
  }
  files_->close(fd);
  cache_[path] = Seen{mtime, size, first.consumed, titles, now};
  return titles;
}

TranscriptTitleReader::Scan TranscriptTitleReader::scan(int fd, std::uint64_t from,
                                                        std::uint64_t size, bool dropFirstLine,
                                                        TranscriptTitles& titles) {
  // Reports its own start as consumed, so the same bytes are looked at again next time.
  const Scan nothing{false, from};
  if (from >= size) return nothing;
  // Bounded by the size stat gave, so a file growing meanwhile cannot enlarge the read.
  const auto data = Files::readAt(*files_, fd, from, size - from);
  if (!data) return nothing;
  const std::string_view bytes = *data;
  const auto lastNewline = bytes.rfind('\n');
  // A line still being written has no newline yet and waits for a later scan.
  if (lastNewline == std::string_view::npos) return nothing;
  std::size_t lineStart = dropFirstLine ? bytes.find('\n') + 1 : 0;
  bool foundTitle = false;
  // Stops at the last newline, so find() below always succeeds. Later lines overwrite earlier
  // ones, which makes the last title of each kind count.
  while (lineStart <= lastNewline) {
    const auto lineEnd = bytes.find('\n', lineStart);
    const std::string_view line = bytes.substr(lineStart, lineEnd - lineStart);
    if (line.find(titleMarker) != std::string_view::npos && readTitleLine(line, titles))
      foundTitle = true;
    lineStart = lineEnd + 1;
  }
  // For "ab\ncd\nef" read from offset 100 the last newline is at 5, so 106 is returned and "ef" is
  // read again once its line is complete.
  return {foundTitle, from + lastNewline + 1};
}
