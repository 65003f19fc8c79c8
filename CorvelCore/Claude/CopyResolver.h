#pragma once

#include <string>
#include <string_view>

#include "Claude/JobsDirReader.h"
#include "Store/Registry.h"

// After an action resumed or started a background job: when the job reports a session id other
// than the one the app knew, the session's record moves to the new id.
namespace CopyResolver {

// True when it moved the record; a job that cannot be read, or that keeps the id, gives false.
bool resolve(std::string_view newShortId, const std::string& originalId, const JobsDirReader& jobs,
             Registry& registry);

}  // namespace CopyResolver
