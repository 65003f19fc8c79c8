/*
 * Turns a hook payload into one timestamped log line and appends it to a size-capped file. The
 * payload form of `line` parses with bounded depth, lets `reduce` pick and shorten the fields, and
 * hands them to the other `line`, which encodes them. `append` is a separate step that takes the
 * finished text: it makes the folder, takes the lock, then opens, perhaps empties, and writes the
 * log. Text that can't be parsed, reduced or encoded yields an empty optional, so there is no line
 * to append.
 */
#include "HookRecord.h"

#include <charconv>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BoundedJSON.h"
#include "Directories.h"
#include "Graphemes.h"

namespace HookRecord {
namespace {

using Json = nlohmann::json;

// The pointer leads into `object` and is good only while that lives unchanged. A key whose value
// is JSON null still gives a non-null pointer.
const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const std::string* stringMember(const Json& object, std::string_view key) {
  const Json* value = member(object, key);
  return value && value->is_string() ? value->get_ptr<const std::string*>() : nullptr;
}

std::string fixed(double value, int digits) {
  // The largest double has 309 digits before the point, so 400 bytes hold it with the three or six
  // decimals used here.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

std::string dump(const Json& value) {
  // The strict handler throws on invalid UTF-8; `encode` catches that and refuses the whole
  // record.
  return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

std::optional<double> decimal(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The value of the start's %.6f text, so that the record holds that decimal and not the
// binary sum the start was measured as.
double sixDecimals(double start) { return decimal(fixed(start, 6)).value_or(start); }

// Six decimals when they read back as exactly this value, else the shortest plain decimal that
// does: a stored start that compaction rewrites must read back as it did before.
std::string startText(double start) {
  const std::string six = fixed(start, 6);
  // 0.25 gives "0.250000", which reads back equal and is kept. 0.1234567 gives "0.123457", which
  // doesn't, so the shortest form "0.1234567" is used.
  if (decimal(six) == start) return six;
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, start, std::chars_format::fixed);
  return result.ec == std::errc{} ? std::string(buffer, result.ptr) : six;
}

// Compact, sorted, slashes unescaped; "codex_start" in plain decimals (see startText).
std::optional<std::string> encode(const Json& fields) {
  if (!fields.is_object()) return std::nullopt;
  try {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : fields.items()) {
      if (!first) out += ',';
      first = false;
      out += dump(Json(key));
      out += ':';
      const bool codexStart = key == "codex_start" && value.is_number();
      out += codexStart ? startText(value.get<double>()) : dump(value);
    }
    out += '}';
    return out;
  } catch (...) {
    return std::nullopt;
  }
}

void closeQuietly(int fd) {
  while (::close(fd) != 0 && errno == EINTR) {
  }
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: after 60 of 100 bytes, the loop goes on with the other 40.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens without blocking (a named pipe put in a file's place would hold the helper until the
// agent's hook time-out) and keeps the descriptor only when it is a regular file.
int openRegular(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat status {};
  // The check is made on the open descriptor, not the path, so it speaks of the very file that
  // will be used.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    closeQuietly(fd);
    return -1;
  }
  return fd;
}

}  // namespace

// The first match wins: "message", a non-empty "last_assistant_message", "error" as a string, then
// the "message" inside an "error" object.
std::optional<std::string> errorMessage(const Json& payload) {
  if (const auto* message = stringMember(payload, "message")) return *message;
  // Today's Claude Code puts the readable failure in "last_assistant_message" and a category
  // word such as "unknown" in "error".
  if (const auto* last = stringMember(payload, "last_assistant_message"); last && !last->empty())
    return *last;
  if (const auto* error = stringMember(payload, "error")) return *error;
  if (const Json* error = member(payload, "error")) {
    if (const auto* message = stringMember(*error, "message")) return *message;
  }
  return std::nullopt;
}

std::optional<std::int64_t> activeBackgroundTasks(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  std::int64_t running = 0;
  for (const Json& task : value) {
    // One entry that is no object makes the whole count unknown, while an object without a
    // "running" status is merely passed over.
    if (!task.is_object()) return std::nullopt;
    const auto* status = stringMember(task, "status");
    if (!status || *status != "running") continue;
    const auto* type = stringMember(task, "type");
    const auto* description = stringMember(task, "description");
    // Such a monitor is left out even while running: one running shell, one running artifact
    // monitor and one finished task count as 1.
    const bool artifactMonitor =
        type && *type == "monitor" && description &&
        std::string_view(*description).starts_with("live updates for artifact");
    if (!artifactMonitor) ++running;
  }
  return running;
}

std::optional<Json> reduce(const Json& payload, const std::optional<std::string>& provider,
                           const std::optional<CodexProcess>& codexProcess) {
  const auto* event = stringMember(payload, "hook_event_name");
  const auto* session = stringMember(payload, "session_id");
  if (!event || event->empty() || !session || session->empty()) return std::nullopt;

  Json fields = Json::object();
  // The limits count grapheme clusters, not bytes, so a shortened text may be longer in bytes than
  // its limit.
  fields["hook_event_name"] = Graphemes::prefix(*event, maxEventName);
  fields["session_id"] = Graphemes::prefix(*session, maxSessionId);
  if (*event == "StopFailure") {
    if (auto message = errorMessage(payload))
      fields["message"] = Graphemes::prefix(*message, maxMessage);
  }
  if (*event == "Stop") {
    const Json* tasks = member(payload, "background_tasks");
    // An empty task list is recorded as 0; a missing or malformed one leaves the field out, which
    // keeps "none" apart from "unknown".
    if (auto count = tasks ? activeBackgroundTasks(*tasks) : std::nullopt)
      fields["active_background_tasks"] = *count;
  }
  if (provider && *provider == codexProvider) {
    fields["provider"] = codexProvider;
    // Pid and start are written together or not at all.
    if (codexProcess && codexProcess->pid > 0 && codexProcess->start > 0) {
      fields["codex_pid"] = codexProcess->pid;
      fields["codex_start"] = sixDecimals(codexProcess->start);
    }
  }
  return fields;
}

std::optional<std::string> line(double time, const Json& fields) {
  auto record = encode(fields);
  if (!record) return std::nullopt;
  // The encoder escapes tabs and newlines inside strings, so the first tab ends the time and the
  // only newline ends the record. A time of 12.5 is written as "12.500".
  return fixed(time, 3) + '\t' + *record + '\n';
}

std::optional<std::string> line(std::string_view payload, double time,
                                const std::optional<std::string>& provider,
                                const std::optional<CodexProcess>& codexProcess) {
  const auto parsed = BoundedJSON::parse(payload);
  if (parsed.outcome != BoundedJSON::Parse::Outcome::parsed || !parsed.value.is_object())
    return std::nullopt;
  auto fields = reduce(parsed.value, provider, codexProcess);
  if (!fields) return std::nullopt;
  return line(time, *fields);
}

std::optional<int> lock(const std::string& path, double timeoutSeconds) {
  const int fd = openRegular(path, O_RDWR);
  if (fd < 0) return std::nullopt;
  using Clock = std::chrono::steady_clock;
  // A steady clock keeps the wait the same when the wall clock is stepped.
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(timeoutSeconds));
  // The lock is tried before the deadline is looked at, so a timeout of 0 still gets one attempt.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (Clock::now() >= deadline) {
      closeQuietly(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The caller now owns the descriptor and must close it to let others in.
  return fd;
}

bool append(std::string_view line, const std::string& dir, double lockTimeoutSeconds) {
  // The result is not needed: without the folder, opening the lock file fails just below.
  Directories::create(dir, 0700);
  const auto lockFd = lock(dir + "/" + std::string(lockName), lockTimeoutSeconds);
  if (!lockFd) return false;
  const std::string logPath = dir + "/" + std::string(logName);
  const int logFd = openRegular(logPath, O_WRONLY | O_APPEND);
  if (logFd < 0) {
    closeQuietly(*lockFd);
    return false;
  }
  struct stat status {};
  bool ok = ::fstat(logFd, &status) == 0;
  // Size is checked before writing, so a log of 3,999,990 bytes still takes a 200-byte line and
  // the next append empties it. Holding the lock keeps another `append` from writing between the
  // check and the truncation.
  if (ok && static_cast<std::uint64_t>(status.st_size) >= maxLogBytes)
    ok = ::ftruncate(logFd, 0) == 0;
  ok = ok && writeAll(logFd, line);
  // The log is closed first, so the next holder of the lock finds this write finished.
  closeQuietly(logFd);
  closeQuietly(*lockFd);
  return ok;
}

}  // namespace HookRecord
