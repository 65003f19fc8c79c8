/*
 * Reads the job once and, when it reports another session id, has the registry move the entry to
 * that id.
 */
#include "Claude/CopyResolver.h"

namespace CopyResolver {

bool resolve(std::string_view newShortId, const std::string& originalId, const JobsDirReader& jobs,
             Registry& registry) {
  const auto job = jobs.read(newShortId);
  if (!job || job->sessionId == originalId) return false;
  registry.moveEntry(originalId, job->sessionId, std::string(newShortId));
  return true;
}

}  // namespace CopyResolver
