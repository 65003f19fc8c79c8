/*
 * Lists the states of a background job and pairs each with its text, the table by which a state
 * file's "state" member is decoded.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The state a Claude Code background job writes into its state file.
enum class JobState {
  starting,
  running,
  resuming,
  adopted,
  crashed,
  working,
  blocked,
  done,
  stopped,
  failed,
  // The default of `JobRecord::state`, and the fallback that parsing passes when it decodes the
  // member.
  unknown
};

// The array's size is deduced from the pairs, so this declaration still compiles when a state
// added to the enum has no pair here. Add both together.
template <>
struct EnumText<JobState> {
  static constexpr std::array names{std::pair{JobState::starting, std::string_view("starting")},
                                    std::pair{JobState::running, std::string_view("running")},
                                    std::pair{JobState::resuming, std::string_view("resuming")},
                                    std::pair{JobState::adopted, std::string_view("adopted")},
                                    std::pair{JobState::crashed, std::string_view("crashed")},
                                    std::pair{JobState::working, std::string_view("working")},
                                    std::pair{JobState::blocked, std::string_view("blocked")},
                                    std::pair{JobState::done, std::string_view("done")},
                                    std::pair{JobState::stopped, std::string_view("stopped")},
                                    std::pair{JobState::failed, std::string_view("failed")},
                                    std::pair{JobState::unknown, std::string_view("unknown")}};
};
