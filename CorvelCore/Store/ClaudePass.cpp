/*
 * Reads the session and job folders, then reconciles both with the Claude hook events into the
 * shared registry.
 */
#include "Store/ClaudePass.h"

#include <utility>

ClaudePass::Reading ClaudePass::run(const std::vector<HookEvent>& events) const {
  std::vector<HookEvent> claudeEvents;
  for (const auto& event : events)
    if (event.provider == SessionProvider::claude) claudeEvents.push_back(event);
  auto sessions =
      SessionsDirReader(sessionsDir, *files, caches ? &caches->sessions : nullptr).read();
  auto jobs = JobsDirReader(jobsDir, *files, caches ? &caches->jobs : nullptr).read();
  Reading reading;
  // The ids must be collected before the reconcile call, which moves jobs away.
  for (const auto& [sessionId, job] : jobs.jobs) reading.jobSessions.insert(sessionId);
  reading.observations =
      reconciler.reconcile(*registry, std::move(sessions), std::move(jobs), claudeEvents);
  return reading;
}

Reconciler::Titles ClaudePass::titlesFrom(std::shared_ptr<TranscriptTitleReader> reader) {
  if (!reader) return {};
  // The function shares ownership of the reader, so it stays usable after the caller drops its own
  // pointer.
  return [reader = std::move(reader)](
             std::string_view cwd, std::string_view sessionId) -> std::optional<TranscriptTitles> {
    return reader->titles(cwd, sessionId);
  };
}
