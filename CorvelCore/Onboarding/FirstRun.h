#pragma once

#include <optional>

#include "Time/Instant.h"

// What a launch shows before anything else: the welcome, only the question about Codex hooks,
// or nothing.
namespace FirstRun {

enum class Mode { welcome, codexOnly, none };

// The stored onboarding flags and what the launch found; named, since seven flags in a row
// are easily swapped.
struct Facts {
  bool welcomeDone = false;
  bool hookConsentShown = false;
  std::optional<Instant> lastLaunch{};  // none before the first launch
  bool codexAskShown = false;
  bool codexPresent = false;
  bool codexHookInstalled = false;
  bool welcomeClosed = false;  // the welcome was closed before it was finished

  bool operator==(const Facts&) const = default;
};

// The welcome while it is neither finished nor past the hook consent, on the first launch or
// after it was closed unfinished; else the Codex question while Codex is present, was never
// asked about and has no hooks; else nothing.
Mode mode(const Facts& facts);

}  // namespace FirstRun
