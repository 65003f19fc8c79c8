#include "Claude/JobsDirReader.h"

#include "Files/DirectoryListing.h"
#include "Files/Files.h"
#include "Json/JSONFields.h"
#include "Json/JSONMember.h"
#include "Time/ISO8601.h"

namespace {

std::int64_t inFlightTasks(const nlohmann::json& object) {
  const auto* inFlight = JSONMember::find(object, "inFlight");
  const auto* tasks = inFlight ? JSONMember::find(*inFlight, "tasks") : nullptr;
  if (!tasks) return 0;
  return JSONFields::int64(*tasks).value_or(0);
}

// A NUL would end the path at the system call and name another file.
bool isChildName(std::string_view shortId) {
  return !shortId.empty() && shortId != "." && shortId != ".." &&
         shortId.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

std::optional<JobRecord> JobsDirReader::parse(const nlohmann::json& object, std::string shortId) {
  auto sessionId = JSONMember::text(object, "sessionId");
  if (!sessionId) return std::nullopt;
  const auto state = JSONMember::text(object, "state");
  const auto updatedAt = JSONMember::text(object, "updatedAt");
  return JobRecord{
      .shortId = std::move(shortId),
      .sessionId = std::move(*sessionId),
      .name = JSONMember::text(object, "name"),
      .nameSource = JSONMember::text(object, "nameSource"),
      .cwd = JSONMember::text(object, "cwd"),
      .state = state ? jobStateFromText(*state) : JobState::unknown,
      .tempo = JSONMember::text(object, "tempo"),
      .needs = JSONMember::text(object, "needs"),
      .detail = JSONMember::text(object, "detail"),
      .inFlightTasks = inFlightTasks(object),
      .bridgeSessionId = JSONMember::text(object, "bridgeSessionId"),
      .updatedAt = updatedAt ? ISO8601::internetDateTime(*updatedAt) : std::nullopt,
  };
}

std::optional<JobRecord> JobsDirReader::readStateFile(const std::string& shortId) const {
  const auto bytes = Files::read(*files_, dir_ + "/" + shortId + "/state.json", maxFileSize);
  if (!bytes) return std::nullopt;
  const auto json = nlohmann::json::parse(*bytes, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return parse(json, shortId);
}

JobsSnapshot JobsDirReader::read() const {
  JobsSnapshot snapshot;
  const auto listing = DirectoryListing::of(*files_, dir_);
  snapshot.folderUnlistable = listing.outcome == DirectoryListing::Outcome::unlistable;
  for (const auto& entry : listing.entries) {
    if (entry.type != std::filesystem::file_type::directory) continue;
    if (auto record = readStateFile(entry.name)) {
      std::string sessionId = record->sessionId;
      snapshot.jobs.insert_or_assign(std::move(sessionId), std::move(*record));
    }
  }
  return snapshot;
}

std::optional<JobRecord> JobsDirReader::read(std::string_view shortId) const {
  if (!isChildName(shortId)) return std::nullopt;
  return readStateFile(std::string(shortId));
}
