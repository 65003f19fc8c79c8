#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Time/Instant.h"

// The app's preferences as one JSON object, read once and written back whole after each change.
// The file form lives in the configuration folder; the in-memory form touches no file and
// serves the renderers and the tests. Nothing here throws.
class SettingsDomain {
 public:
  using Clock = std::function<Instant()>;
  using Warn = std::function<void(const std::string&)>;

  // "<config folder>/Tovabrook/settings.json".
  static std::string pathIn(std::string_view configFolder);

  // Only the values given, which must form a JSON object (anything else gives an empty one).
  static SettingsDomain inMemory(nlohmann::json values = nlohmann::json::object());

  // Reads the file now and writes nothing. A missing file gives an empty domain; one that is not
  // a JSON object also reads as empty and is set aside as "<path>.corrupt-<seconds>" before the
  // first write, never written over. A failed write keeps the values, tells `warn` once and is
  // retried by the next change.
  static SettingsDomain file(FileSystem& files, std::string path, Clock clock, Warn warn);

  // One writer per file: a copy would write over the other's changes.
  SettingsDomain(const SettingsDomain&) = delete;
  SettingsDomain& operator=(const SettingsDomain&) = delete;
  SettingsDomain(SettingsDomain&&) = default;
  SettingsDomain& operator=(SettingsDomain&&) = default;

  // The stored value, or none.
  std::optional<nlohmann::json> object(std::string_view key) const;
  void set(std::string_view key, nlohmann::json value);
  void remove(std::string_view key);

  // Deletes the file and closes the domain: it is empty, and later changes stay in memory.
  void removeDomain();

 private:
  struct Backing {
    FileSystem* files;
    std::string path;
    Clock clock;
    Warn warn;
    // What the file holds as far as the domain knows; none when it was damaged.
    std::optional<nlohmann::json> written;
    bool closed = false;
  };

  SettingsDomain(nlohmann::json values, std::optional<Backing> backing);

  // Writes the values when they differ from what the file holds, or when `always`.
  void persist(bool always);
  bool write(Backing& backing);

  nlohmann::json values_;
  std::optional<Backing> backing_;
};
