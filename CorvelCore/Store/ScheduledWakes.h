#pragma once

#include <string>

#include "Claude/Reconciler.h"
#include "Claude/ScheduledWakeReader.h"
#include "Claude/TranscriptTitleReader.h"
#include "Store/Registry.h"

// The wake-ups Claude sessions scheduled for themselves: a background step of a refresh, which
// takes the registry's lock itself and never fails.
namespace ScheduledWakes {

// Sets the scheduled wake-up of each living Claude session that is idle or at its prompt, from
// the transcript where its folder says it lies; with the sizes `titles` saw this pass when
// given. Each call is one pass of `reader`.
void read(Reconciler::Observations& observations, Registry& registry,
          const std::string& projectsDir, ScheduledWakeReader& reader,
          TranscriptTitleReader* titles = nullptr);

}  // namespace ScheduledWakes
