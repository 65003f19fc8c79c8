#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Process/RunningCodex.h"
#include "Time/Instant.h"

// Which running Codex process is a terminal session's own client. Once Codex's shared app server
// runs on its own, every session's hooks name that server, which says nothing of the session.
namespace CodexClient {

// How much later than its thread's beginning a client's start may read: process starts are
// counted from a boot time of whole seconds.
inline constexpr double startTolerance = 1;

// The client of the thread that works in `cwd` and began at `threadBegan`: a Codex process with
// a controlling terminal, not the shared server, in that folder. One alone there is taken; of
// several, the one started nearest before the thread began. Nothing when none qualifies, or
// when several do and the thread's beginning does not tell them apart.
std::optional<RunningCodex> find(const std::vector<RunningCodex>& running, std::string_view cwd,
                                 std::optional<Instant> threadBegan);

}  // namespace CodexClient
