#pragma once

#include <string>
#include <vector>

#include "Model/WindowOpener.h"

// Records what the model asks of its windows, in order.
struct RecordingOpener : WindowOpener {
  std::vector<std::string> asked;

  void showCorvel() override { asked.emplace_back("corvel"); }
  void showSettings() override { asked.emplace_back("settings"); }
  void showPastFriends() override { asked.emplace_back("past friends"); }
  void bringWelcomeForward() override { asked.emplace_back("welcome"); }
  void applyTitles(AppTheme theme) override {
    asked.push_back("titles " + std::string(toString(theme)));
  }
  void applyDockIcon(bool show) override {
    asked.emplace_back(show ? "dock icon" : "no dock icon");
  }
};
