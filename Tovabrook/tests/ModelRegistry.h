#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "Session/RegistryRecord.h"
#include "Session/SessionEntry.h"

// Writes the store's registry before the fixture builds the model, which reads it at once.
inline void writeRegistry(const ModelFixture& fixture, const std::vector<SessionEntry>& entries) {
  nlohmann::json records = nlohmann::json::array();
  for (const SessionEntry& entry : entries) records.push_back(toJson(entry));
  std::filesystem::create_directories(fixture.support);
  std::ofstream(fixture.support / "registry.json") << records.dump();
}

// One refresh pass of the fixture's store, run to its end, so that it publishes what it read.
inline void refreshStore(ModelFixture& fixture) {
  fixture.model().store().tick();
  fixture.executor.drain();
}

// A session that ended a while ago, with a character so that it is published.
inline SessionEntry endedSession(const std::string& id, const std::string& name, Instant now) {
  return SessionEntry{.id = id,
                      .name = name,
                      .cwd = "/w",
                      .character = CharacterAssignment{},
                      .endedAt = now - 100};
}
