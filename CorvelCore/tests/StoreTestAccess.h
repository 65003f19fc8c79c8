/*
 * Gives tests a way into the private members of CorvelStore and its performer. Apart from
 * pendingNames, the accessors return references to live state, so a change made through registry
 * is seen by the store's next pass.
 */
#pragma once

#include "Store/CorvelStore.h"

// The store's private bookkeeping, for tests only.
struct StoreTestAccess {
  static Registry& registry(CorvelStore& store) { return *store.registry_; }
  static auto& observations(CorvelStore& store) { return store.observations_; }
  static const auto& inFlight(const CorvelStore& store) { return store.performer_.inFlight_; }
  static const auto& planStartsProcess(const CorvelStore& store) {
    return store.performer_.planStartsProcess_;
  }
  static const auto& pendingWake(const CorvelStore& store) { return store.pendingWake_; }
  static auto& reviewers(CorvelStore& store) { return *store.reviewers_; }
  // The held name and its until time per job short id.
  static std::map<std::string, std::pair<std::string, Instant>> pendingNames(
      const CorvelStore& store) {
    // Built as a copy, so later changes in the store do not show in a map already returned.
    std::map<std::string, std::pair<std::string, Instant>> names;
    for (const auto& [shortId, held] : store.pendingNames_)
      names.emplace(shortId, std::pair{held.name, held.until});
    return names;
  }
};
