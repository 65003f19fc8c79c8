/*
 * Decodes one job's state file into a record and files it in the snapshot under its session id.
 * `parse` insists on the session id alone and reads the rest leniently; `gather` takes its result
 * and skips an empty one.
 */
#include "Claude/JobsFolder.h"

#include <utility>

#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"
#include "Time/ISO8601.h"

namespace {

std::optional<std::int64_t> tasksIn(const nlohmann::json& inFlight) {
  // A value of another kind gives nothing, so the record gets the default of 0 tasks.
  if (!inFlight.is_object()) return std::nullopt;
  return JSONObjectReader(inFlight).lenient("tasks", JSONFields::int64);
}

std::optional<Instant> internetDateTime(const nlohmann::json& value) {
  const auto text = JSONFields::string(value);
  // A value that is no string and a text that is no valid date both leave the record without a
  // time.
  return text ? ISO8601::internetDateTime(*text) : std::nullopt;
}

}  // namespace

std::optional<JobRecord> JobsFolder::parse(const nlohmann::json& object, std::string shortId) {
  JSONObjectReader members(object);
  auto sessionId = members.lenient("sessionId", JSONFields::string);
  if (!sessionId) return std::nullopt;
  return JobRecord{
      .shortId = std::move(shortId),
      .sessionId = std::move(*sessionId),
      .name = members.lenient("name", JSONFields::string),
      .nameSource = members.lenient("nameSource", JSONFields::string),
      .cwd = members.lenient("cwd", JSONFields::string),
      .state = members.lenient("state", JSONFields::enumeration<JobState>, JobState::unknown),
      .tempo = members.lenient("tempo", JSONFields::string),
      .needs = members.lenient("needs", JSONFields::string),
      .detail = members.lenient("detail", JSONFields::string),
      .inFlightTasks = members.lenient("inFlight", tasksIn, 0),
      .bridgeSessionId = members.lenient("bridgeSessionId", JSONFields::string),
      .updatedAt = members.lenient("updatedAt", internetDateTime),
  };
}

void JobsFolder::gather(JobsSnapshot& snapshot, const std::string&,
                        std::optional<JobRecord> record) {
  if (!record) return;
  // The key is copied before the record is moved. A second record for the same session replaces
  // the first, so the order of the calls decides which one stays.
  std::string sessionId = record->sessionId;
  snapshot.jobs.insert_or_assign(std::move(sessionId), std::move(*record));
}
