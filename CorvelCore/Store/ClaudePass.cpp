#include "Store/ClaudePass.h"

#include <utility>

#include "Claude/JobsDirReader.h"
#include "Claude/SessionsDirReader.h"

Reconciler::Observations ClaudePass::run(const std::vector<HookEvent>& events) const {
  std::vector<HookEvent> claudeEvents;
  for (const auto& event : events)
    if (event.provider == SessionProvider::claude) claudeEvents.push_back(event);
  const auto sessions = SessionsDirReader(sessionsDir, *files).read();
  const auto jobs = JobsDirReader(jobsDir, *files).read();
  return reconciler.reconcile(*registry, sessions, jobs, claudeEvents);
}

Reconciler::Titles ClaudePass::titlesFrom(std::shared_ptr<TranscriptTitleReader> reader) {
  if (!reader) return {};
  return [reader = std::move(reader)](std::string_view cwd, std::string_view sessionId) {
    return reader->titles(cwd, sessionId);
  };
}
