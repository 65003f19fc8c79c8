#include "HookEvents/HookEventLog.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <unistd.h>

#include "Files/Files.h"
#include "HookRecord.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Text/Text.h"

namespace {

using Json = nlohmann::json;

const Json* member(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The stored committed position: digits with an optional "+", white space around them.
std::uint64_t storedOffset(FileSystem& files, const std::optional<std::string>& offsetURL) {
  if (!offsetURL) return 0;
  const auto bytes = Files::read(files, *offsetURL);
  if (!bytes) return 0;
  const std::string trimmed = Text::trimmed(*bytes);
  std::string_view text = trimmed;
  if (text.starts_with('+')) text.remove_prefix(1);
  std::uint64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || result.ec != std::errc{} ||
      result.ptr != text.data() + text.size())
    return 0;
  return value;
}

// The time before the tab: decimal or exponent notation, read without the process locale.
std::optional<double> lineTime(std::string_view text) {
  text = Text::trimmedSpacesAndTabs(text);
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || (plus && text.front() == '-') || result.ec != std::errc{} ||
      result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

struct Line {
  double time = 0;
  Json object;
};

std::optional<Line> split(std::string_view line) {
  const auto tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const auto time = lineTime(line.substr(0, tab));
  if (!time) return std::nullopt;
  auto object = JSONDocument::parseObject(line.substr(tab + 1));
  if (!object) return std::nullopt;
  return Line{*time, std::move(*object)};
}

// Absent means Claude Code; any value but a known provider's text makes the line unusable.
std::optional<SessionProvider> provider(const Json& object) {
  const Json* value = member(object, "provider");
  if (!value) return SessionProvider::claude;
  if (!value->is_string()) return std::nullopt;
  return fromString<SessionProvider>(value->get_ref<const std::string&>());
}

std::optional<CodexProcess> codexProcess(const Json& object) {
  const Json* pid = member(object, "codex_pid");
  const Json* start = member(object, "codex_start");
  if (!pid || !start || !pid->is_number() || !start->is_number()) return std::nullopt;
  const double pidValue = pid->get<double>();
  const double startValue = start->get<double>();
  if (std::trunc(pidValue) != pidValue || pidValue <= -2'147'483'649.0 ||
      pidValue >= 2'147'483'648.0 || !std::isfinite(startValue) || startValue <= 0)
    return std::nullopt;
  const auto processId = static_cast<std::int32_t>(pidValue);
  if (processId <= 0) return std::nullopt;
  return CodexProcess{processId, startValue};
}

std::vector<std::string_view> completeLines(std::string_view chunk) {
  std::vector<std::string_view> lines;
  while (!chunk.empty()) {
    const auto end = chunk.find('\n');
    if (end == std::string_view::npos) break;
    if (end > 0) lines.push_back(chunk.substr(0, end));
    chunk.remove_prefix(end + 1);
  }
  return lines;
}

class FileLock {
 public:
  explicit FileLock(std::optional<int> fd) : fd_(fd) {}
  ~FileLock() {
    if (fd_) ::close(*fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  explicit operator bool() const { return fd_.has_value(); }

 private:
  std::optional<int> fd_;
};

}  // namespace

HookEventLog::HookEventLog(std::string url, std::optional<std::string> offsetURL, FileSystem& files,
                           double lockTimeout)
    : url_(std::move(url)),
      offsetURL_(std::move(offsetURL)),
      files_(files),
      lockTimeout_(lockTimeout) {
  offset_ = committed_ = storedOffset(files_, offsetURL_);
}

std::uint64_t HookEventLog::offset() const {
  std::lock_guard lock(mutex_);
  return offset_;
}

std::uint64_t HookEventLog::committed() const {
  std::lock_guard lock(mutex_);
  return committed_;
}

std::vector<HookEvent> HookEventLog::readNew() {
  std::lock_guard lock(mutex_);
  struct stat status {};
  // A log that has not moved costs one stat; it is opened only to be read.
  if (files_.stat(url_, &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uint64_t>(status.st_size) == offset_)
    return {};
  const int fd = Files::openRegular(files_, url_, &status);
  if (fd < 0) return {};
  struct CloseOnExit {
    FileSystem& files;
    int fd;
    ~CloseOnExit() { files.close(fd); }
  } closer{files_, fd};

  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Emptied by the helper at its size limit, or rewritten: start over.
  if (size < offset_) offset_ = committed_ = 0;
  if (size == offset_) return {};

  const auto readFrom = [&](std::uint64_t position) -> std::optional<std::string> {
    if (files_.lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) return std::nullopt;
    return Files::readToEnd(files_, fd);
  };
  std::optional<std::string> chunk;
  if (offset_ == 0) {
    chunk = readFrom(0);
  } else {
    // The byte before the offset must end a line; otherwise the log was rewritten and has
    // regrown past the offset, and reading on would skip whatever stands before it.
    chunk = readFrom(offset_ - 1);
    if (chunk && chunk->starts_with('\n')) {
      chunk->erase(0, 1);
    } else if (chunk) {
      offset_ = committed_ = 0;
      chunk = readFrom(0);
    }
  }
  if (!chunk) return {};
  const auto lastNewline = chunk->rfind('\n');
  if (lastNewline == std::string::npos) return {};
  offset_ += lastNewline + 1;

  std::vector<HookEvent> events;
  for (const auto line : completeLines(std::string_view(*chunk).substr(0, lastNewline + 1))) {
    if (auto event = parse(line)) events.push_back(std::move(*event));
  }
  return events;
}

void HookEventLog::commit() {
  {
    std::lock_guard lock(mutex_);
    if (closed_ || committed_ == offset_) return;
    committed_ = offset_;
    saveOffset(committed_);
  }
  trim();
}

void HookEventLog::trim() {
  std::lock_guard lock(mutex_);
  if (closed_ || offset_ != committed_) return;
  struct stat status {};
  if (files_.stat(url_, &status) != 0) return;
  const FileLock fileLock(HookRecord::lock(
      Files::parentPath(url_) + "/" + std::string(HookRecord::lockName), lockTimeout_));
  // Busy: a later commit tries again.
  if (!fileLock) return;
  const auto log = Files::read(files_, url_);
  if (!log) return;
  // A shorter log, or one where the committed position falls inside a line, was rewritten
  // since: keep all of it rather than drop lines nobody has read.
  if (log->size() < committed_ || (committed_ > 0 && (*log)[committed_ - 1] != '\n'))
    committed_ = 0;

  const std::string_view tail = std::string_view(*log).substr(committed_);
  std::string compacted;
  const auto lastNewline = tail.rfind('\n');
  const std::size_t keptFrom = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
  for (const auto line : completeLines(tail.substr(0, keptFrom))) {
    if (const auto kept = shortLine(line)) compacted += *kept;
  }
  compacted += tail.substr(keptFrom);
  if (committed_ == 0 && compacted == *log) return;

  // Stored first, so that a crash before the rewrite reads old lines again rather than skip
  // new ones.
  saveOffset(0);
  if (Files::writeAtomically(files_, url_, compacted, 0600)) {
    committed_ = offset_ = 0;
  } else {
    saveOffset(committed_);
  }
}

void HookEventLog::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

void HookEventLog::reopen() {
  std::lock_guard lock(mutex_);
  closed_ = false;
}

void HookEventLog::saveOffset(std::uint64_t value) {
  if (offsetURL_) Files::writeAtomically(files_, *offsetURL_, std::to_string(value), 0600);
}

std::optional<HookEvent> HookEventLog::parse(std::string_view text) {
  auto line = split(text);
  if (!line) return std::nullopt;
  const Json& object = line->object;
  const Json* name = member(object, "hook_event_name");
  const Json* session = member(object, "session_id");
  if (!name || !name->is_string() || !session || !session->is_string()) return std::nullopt;
  const auto kind = fromString<HookKind>(name->get_ref<const std::string&>());
  const auto source = provider(object);
  if (!kind || !source) return std::nullopt;

  HookEvent event;
  event.time = Instant(line->time);
  event.kind = *kind;
  event.sessionId = session->get<std::string>();
  event.message = HookRecord::errorMessage(object);
  if (*kind == HookKind::stop) {
    const Json* stored = member(object, "active_background_tasks");
    event.activeBackgroundTasks = stored ? JSONFields::int64(*stored) : std::nullopt;
    if (!event.activeBackgroundTasks) {
      const Json* tasks = member(object, "background_tasks");
      event.activeBackgroundTasks = HookRecord::activeBackgroundTasks(tasks ? *tasks : Json());
    }
  }
  event.provider = *source;
  if (*source == SessionProvider::codex) event.codexProcess = codexProcess(object);
  return event;
}

std::optional<std::string> HookEventLog::shortLine(std::string_view text) {
  const auto line = split(text);
  if (!line) return std::nullopt;
  const Json& object = line->object;
  const auto source = provider(object);
  if (!source) return std::nullopt;
  // A known provider is absent or one of the two texts, which reduce takes as they stand.
  const Json* stored = member(object, "provider");
  const auto providerText = stored ? std::optional(stored->get<std::string>()) : std::nullopt;
  const auto process = *source == SessionProvider::codex ? codexProcess(object) : std::nullopt;
  auto fields = HookRecord::reduce(object, providerText, process);
  if (!fields) return std::nullopt;
  // What parse reads must survive: reduce rounds a measured start to six decimals, but a stored
  // one stays exact; and a stored count that reads as an integer wins over the task list.
  if (process) (*fields)["codex_start"] = process->start;
  const Json* storedTasks = member(object, "active_background_tasks");
  if (storedTasks &&
      (!fields->contains("active_background_tasks") || JSONFields::int64(*storedTasks)))
    (*fields)["active_background_tasks"] = *storedTasks;
  return HookRecord::line(line->time, *fields);
}
