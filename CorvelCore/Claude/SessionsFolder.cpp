/*
 * Gives RecordFolderReader its rules for the sessions folder. For each listed entry the reader
 * asks holdsRecord(), has the decoded object turned into a record by parse(), called through
 * recordOf(), and passes the result to gather(). No state is kept here: what is gathered goes into
 * the reader's snapshot.
 */
#include "Claude/SessionsFolder.h"

#include <limits>
#include <utility>

#include "Files/Files.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

namespace {

constexpr std::string_view recordExtension = "json";

std::optional<Instant> milliseconds(const nlohmann::json& value) {
  const auto count = JSONFields::int64(value);
  if (!count) return std::nullopt;
  return Instant::fromMillis(static_cast<double>(*count));
}

// Claude Code writes the start time as text; a number is kept as its decimal text so that the
// pid-reuse check is not silently lost.
std::optional<std::string> processStart(const nlohmann::json& value) {
  // The number 1234 becomes the text "1234", comparable with a start time written as text.
  if (value.is_number()) return value.dump();
  return JSONFields::string(value);
}

// A number outside 32 bits gives nothing rather than being cut down to some other process's id.
std::optional<std::int32_t> processId(const nlohmann::json& value) {
  const auto pid = JSONFields::int64(value);
  if (!pid || *pid < std::numeric_limits<std::int32_t>::min() ||
      *pid > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*pid);
}

}  // namespace

std::optional<LiveSessionRecord> SessionsFolder::parse(const nlohmann::json& object) {
  JSONObjectReader members(object);
  const auto pid = members.lenient("pid", processId);
  if (!pid) return std::nullopt;
  auto sessionId = members.lenient("sessionId", JSONFields::string);
  // Refusing here makes gather() report the file as unreadable; the fields below may be absent
  // without costing the record.
  if (!sessionId) return std::nullopt;
  return LiveSessionRecord{
      .pid = *pid,
      .procStart = members.lenient("procStart", processStart),
      .sessionId = std::move(*sessionId),
      .cwd = members.lenient("cwd", JSONFields::string, ""),
      .name = members.lenient("name", JSONFields::string),
      .nameSource = members.lenient("nameSource", JSONFields::string),
      .kind = members.lenient("kind", JSONFields::string),
      .entrypoint = members.lenient("entrypoint", JSONFields::string),
      .status = members.lenient("status", JSONFields::enumeration<LiveStatus>, LiveStatus::unknown),
      .waitingFor = members.lenient("waitingFor", JSONFields::string),
      .statusUpdatedAt = members.lenient("statusUpdatedAt", milliseconds),
      .startedAt = members.lenient("startedAt", milliseconds),
      .bridgeSessionId = members.lenient("bridgeSessionId", JSONFields::string),
  };
}

// gather() cuts off this same extension by its length, so the test and the cut have to change
// together.
bool SessionsFolder::holdsRecord(const FileSystem::DirectoryEntry& entry) {
  return Files::pathExtension(entry.name) == recordExtension;
}

// Relies on holdsRecord() having accepted the name, since it cuts the extension and dot unchecked:
// "77.json" gives 7 - 4 - 1 = 2 characters, "77".
void SessionsFolder::gather(SessionsSnapshot& snapshot, const std::string& name,
                            std::optional<LiveSessionRecord> record) {
  if (record)
    snapshot.records.push_back(std::move(*record));
  else
    snapshot.unreadable.push_back(name.substr(0, name.size() - recordExtension.size() - 1));
}
