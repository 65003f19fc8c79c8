#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "State/AttentionKind.h"
#include "State/CorvelState.h"
#include "State/SessionObservation.h"
#include "Time/Instant.h"

// Turns what is recorded and observed about a session into its state. Pure: the same entry,
// observation, time and thresholds always give the same state.
namespace StateResolver {

// A session that scheduled a wake-up shows as scheduled until this long after the wake-up time.
inline constexpr double wakeGrace = 180;
// A finished Codex turn whose thread has an active goal still counts as working this long.
inline constexpr double codexGoalContinue = 120;

inline constexpr std::array<std::string_view, 5> attentionKeywords = {"permission", "approve",
                                                                      "allow", "승인", "허용"};
// The trouble text of a failed job without detail.
inline constexpr std::string_view troubleText = "문제가 생겼어요";
// The attention text when the agent gave no question.
inline constexpr std::string_view attentionText = "확인이 필요해요";
// A blocked job that only waits for a first prompt does not need the user.
inline constexpr std::string_view jobPromptHint = "send a prompt to start";

// `observation` is absent (null) when the session was not observed in this refresh.
CorvelState resolve(const SessionEntry& entry, const SessionObservation* observation, Instant now,
                    const Thresholds& t);
inline CorvelState resolve(const SessionEntry& entry,
                           const std::optional<SessionObservation>& observation, Instant now,
                           const Thresholds& t) {
  return resolve(entry, observation ? &*observation : nullptr, now, t);
}

// The rules for Codex sessions; resolve hands every Codex entry here. Liveness in the
// observation plays no part: Codex phases and end times decide.
CorvelState resolveCodex(const SessionEntry& entry, const SessionObservation* observation,
                         Instant now, const Thresholds& t);
inline CorvelState resolveCodex(const SessionEntry& entry,
                                const std::optional<SessionObservation>& observation, Instant now,
                                const Thresholds& t) {
  return resolveCodex(entry, observation ? &*observation : nullptr, now, t);
}

// approval when the lower-cased text contains an attention keyword, else answer.
AttentionKind attentionKind(std::string_view text);

}  // namespace StateResolver
