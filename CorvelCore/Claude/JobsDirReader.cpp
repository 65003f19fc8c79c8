/*
 * Reads background jobs from the state files one level below the jobs folder. A full reading lists
 * the folder once, takes each subfolder's file through the cache when there is one, and keys the
 * records by session id. Reading a single job checks its short id and goes straight to its file.
 * Both ways share `readStateFile` and end in `parse`.
 */
#include "Claude/JobsDirReader.h"

#include "Files/Files.h"
#include "Files/ListedFolder.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"
#include "Time/ISO8601.h"

namespace {

// An object whose "tasks" is 3 gives 3; a value that is no object gives nothing, and `parse` then
// falls back to 0.
std::optional<std::int64_t> tasksIn(const nlohmann::json& inFlight) {
  if (!inFlight.is_object()) return std::nullopt;
  return JSONObjectReader(inFlight).lenient("tasks", JSONFields::int64);
}

std::optional<Instant> internetDateTime(const nlohmann::json& value) {
  const auto text = JSONFields::string(value);
  return text ? ISO8601::internetDateTime(*text) : std::nullopt;
}

// A NUL would end the path at the system call and name another file.
bool isChildName(std::string_view shortId) {
  // The name must stay one path component, since a slash or a dot name would lead elsewhere. The
  // explicit length 2 keeps the NUL in the searched set; read as a C string, the literal would end
  // after the slash.
  return !shortId.empty() && shortId != "." && shortId != ".." &&
         shortId.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

std::optional<JobRecord> JobsDirReader::parse(const nlohmann::json& object, std::string shortId) {
  JSONObjectReader members(object);
  auto sessionId = members.lenient("sessionId", JSONFields::string);
  // The session id is the snapshot's key, so a record cannot do without it. The other members fall
  // back to nothing or to a default.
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

std::optional<JobRecord> JobsDirReader::readStateFile(const std::string& shortId,
                                                      const ListedFolder* folder,
                                                      std::string& path) const {
  const auto decode = [&](const std::optional<std::string>& bytes) -> std::optional<JobRecord> {
    const auto object = bytes ? JSONDocument::parseObject(*bytes) : std::nullopt;
    if (!object) return std::nullopt;
    return parse(*object, shortId);
  };
  // Overwrites what the last file left in the caller's string, whose capacity is reused from one
  // job to the next.
  path.assign(dir_).append("/").append(shortId).append("/state.json");
  // The stamp is taken relative to a listed folder, so only a full reading can use the cache; a
  // single read has no listing and goes to the file.
  if (folder && cache_) {
    // Below the folder, the path's own end names the state file.
    const char* inFolder = path.c_str() + dir_.size() + 1;
    // With "/a/jobs" as `dir_`, 7 characters long, `inFolder` starts at index 8, as in
    // "x1/state.json". It points into `path`, which must not change during this call.
    return cache_->get(*files_, path, maxFileSize, decode,
                       [&] { return FileStamp::of(*folder, inFolder); });
  }
  return decode(Files::read(*files_, path, maxFileSize));
}

JobsSnapshot JobsDirReader::read() const {
  JobsSnapshot snapshot;
  const ListedFolder folder(*files_, dir_);
  const auto& listing = folder.listing();
  snapshot.folderUnlistable = listing.outcome == DirectoryListing::Outcome::unlistable;
  std::string path;  // one for every state file, so that none makes a string of its own
  for (const auto& entry : listing.entries) {
    if (entry.type != std::filesystem::file_type::directory) continue;
    if (auto record = readStateFile(entry.name, &folder, path)) {
      // Copied first, because the record that holds the id is moved away in the next statement.
      std::string sessionId = record->sessionId;
      snapshot.jobs.insert_or_assign(std::move(sessionId), std::move(*record));
    }
  }
  // Comes after the loop, when every listed job has been asked for. A single read never ends a
  // pass.
  if (cache_) cache_->endPass();
  return snapshot;
}

std::optional<JobRecord> JobsDirReader::read(std::string_view shortId) const {
  // This name comes from the caller rather than from a listing, so it is checked before it becomes
  // part of a path.
  if (!isChildName(shortId)) return std::nullopt;
  std::string path;
  return readStateFile(std::string(shortId), nullptr, path);
}
