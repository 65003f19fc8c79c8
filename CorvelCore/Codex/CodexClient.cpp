/*
 * Picks one process from a list, first by terminal, server flag and folder, then by start time if
 * that leaves several.
 */
#include "Codex/CodexClient.h"

namespace CodexClient {

std::optional<RunningCodex> find(const std::vector<RunningCodex>& running, std::string_view cwd,
                                 std::optional<Instant> threadBegan) {
  if (cwd.empty()) return std::nullopt;
  std::vector<const RunningCodex*> clients;
  for (const RunningCodex& process : running) {
    if (process.hasTerminal && !process.sharedServer && process.cwd == cwd)
      clients.push_back(&process);
  }
  if (clients.size() == 1) return *clients.front();
  if (!threadBegan) return std::nullopt;
  const double latest = threadBegan->secondsSince1970() + startTolerance;
  const RunningCodex* nearest = nullptr;
  for (const RunningCodex* client : clients) {
    // For a thread begun at 100 and clients started at 90, 98 and 103, the limit is 101 and 98
    // wins; a client without a start time is passed over.
    if (client->start && *client->start <= latest && (!nearest || *client->start > *nearest->start))
      nearest = client;
  }
  if (!nearest) return std::nullopt;
  return *nearest;
}

}  // namespace CodexClient
