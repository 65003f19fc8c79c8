#pragma once

#include <string>
#include <vector>

class AppModel;
class WelcomeChoices;

// What starting from the welcome does: the choices copied into the settings, the login item,
// and, with hooks, each chosen agent's hooks where its folder is.
namespace WelcomeStart {

struct Outcome {
  std::vector<std::string> errors;  // in the order the steps failed
  bool codexInstalled = false;      // the Codex hooks went in, so the approval guide follows

  bool operator==(const Outcome&) const = default;
};

// Whether this start settles the later Codex question: Codex's folder is there, or Codex was
// found and the user declined it.
bool codexAsked(bool codexFolderPresent, bool codexFound, bool codexChosen);

// The choices applied, then the login item when chosen and not yet on, then with hooks Claude
// Code's and Codex's where chosen and their folders exist. A Codex install that succeeds ends it
// at once.
Outcome startFromWelcome(AppModel& model, WelcomeChoices& choices, bool withHooks);

}  // namespace WelcomeStart
