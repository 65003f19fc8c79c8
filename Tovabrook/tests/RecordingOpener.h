/*
 * Stands in for the app's windows in tests, turning each request into a short string in one list,
 * so that a test can compare the whole sequence.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Model/WindowOpener.h"

// Records what the model asks of its windows, in order, and keeps the welcome's close.
struct RecordingOpener : WindowOpener {
  std::vector<std::string> asked;
  // Empty until openWelcome runs, and replaced by a later opening; calling it while empty throws.
  std::function<void()> closeWelcome;

  void showCorvel() override { asked.emplace_back("corvel"); }
  void showSettings() override { asked.emplace_back("settings"); }
  void showPastFriends() override { asked.emplace_back("past friends"); }
  void bringWelcomeForward() override { asked.emplace_back("welcome"); }
  // With both tools found this records "welcome opened claude codex". The callback is kept, not
  // run.
  void openWelcome(ToolPresence::Found found, std::function<void()> closed) override {
    asked.push_back(std::string("welcome opened") + (found.claude ? " claude" : "") +
                    (found.codex ? " codex" : ""));
    closeWelcome = std::move(closed);
  }
  void showRecovery(std::vector<Friend> candidates) override {
    asked.push_back("recovery " + std::to_string(candidates.size()));
  }
  void showCodexAsk() override { asked.emplace_back("codex ask"); }
  void applyTitles(AppTheme theme) override {
    asked.push_back("titles " + std::string(toString(theme)));
  }
  void applyDockIcon(bool show) override {
    asked.emplace_back(show ? "dock icon" : "no dock icon");
  }
};
