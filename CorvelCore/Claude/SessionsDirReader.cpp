/*
 * Reads a folder of ".json" files into live session records, one file at a time in listing order.
 * read() builds each path and sorts the outcome: what readFile() decodes and parse() accepts
 * becomes a record, and any other such file is told by its base name. When a cache is given, the
 * files are read through it and its pass is ended after the last one.
 */
#include "Claude/SessionsDirReader.h"

#include <limits>

#include "Files/Files.h"
#include "Files/ListedFolder.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

namespace {

// A double holds whole milliseconds exactly up to 2^53, so the conversion loses nothing for
// present-day times.
std::optional<Instant> milliseconds(const nlohmann::json& value) {
  const auto count = JSONFields::int64(value);
  if (!count) return std::nullopt;
  return Instant::fromMillis(static_cast<double>(*count));
}

// Claude Code writes the start time as text; a number is kept as its decimal text so that the
// pid-reuse check is not silently lost.
std::optional<std::string> processStart(const nlohmann::json& value) {
  if (value.is_number()) return value.dump();
  return JSONFields::string(value);
}

// The range is tested before narrowing: 4294967297 would otherwise turn into 1, the id of another
// process.
std::optional<std::int32_t> processId(const nlohmann::json& value) {
  const auto pid = JSONFields::int64(value);
  if (!pid || *pid < std::numeric_limits<std::int32_t>::min() ||
      *pid > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*pid);
}

}  // namespace

std::optional<LiveSessionRecord> SessionsDirReader::parse(const nlohmann::json& object) {
  JSONObjectReader members(object);
  const auto pid = members.lenient("pid", processId);
  // Only the pid and the session id are required. Without either there is no record, and read()
  // lists the file as unreadable.
  if (!pid) return std::nullopt;
  auto sessionId = members.lenient("sessionId", JSONFields::string);
  if (!sessionId) return std::nullopt;
  // Designated initializers have to follow the order in which the record declares its fields, so a
  // new field goes in at its declared place.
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

SessionsSnapshot SessionsDirReader::read() const {
  SessionsSnapshot snapshot;
  const ListedFolder folder(*files_, dir_);
  const auto& listing = folder.listing();
  snapshot.folderUnlistable = listing.outcome == DirectoryListing::Outcome::unlistable;
  snapshot.records.reserve(listing.entries.size());
  // One path for every file, its name put after the folder's: no string made per file.
  std::string path = dir_ + "/";
  // Where the file name starts. Replacing from here to the end also removes a longer name left by
  // the previous file: after "12345.json", "7.json" leaves no remains.
  const std::size_t inFolder = path.size();
  for (const auto& entry : listing.entries) {
    const std::string_view extension = Files::pathExtension(entry.name);
    if (extension != "json") continue;
    path.replace(inFolder, std::string::npos, entry.name);
    // The extension and its dot are cut from a failed file's name: "4242.json" has 9 characters, 9
    // - 4 - 1 leaves "4242".
    if (auto record = readFile(path, folder, entry.name))
      snapshot.records.push_back(std::move(*record));
    else
      snapshot.unreadable.push_back(entry.name.substr(0, entry.name.size() - extension.size() - 1));
  }
  // One pass covers one whole listing, so it ends only after the last file was asked for.
  if (cache_) cache_->endPass();
  return snapshot;
}

std::optional<LiveSessionRecord> SessionsDirReader::readFile(const std::string& path,
                                                             const ListedFolder& folder,
                                                             const std::string& name) const {
  // Takes the absence of bytes as input, so a failed read, broken JSON and a refused record all
  // come out as nothing.
  const auto decode = [](const std::optional<std::string>& bytes) {
    const auto object = bytes ? JSONDocument::parseObject(*bytes) : std::nullopt;
    return object ? parse(*object) : std::nullopt;
  };
  // The stamp is taken by the name inside the listed folder, the content by the full path; both
  // must mean the same file.
  if (cache_)
    return cache_->get(*files_, path, maxFileSize, decode,
                       [&] { return FileStamp::of(folder, name.c_str()); });
  return decode(Files::read(*files_, path, maxFileSize));
}
