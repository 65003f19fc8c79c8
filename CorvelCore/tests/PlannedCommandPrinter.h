#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Session/PlannedCommand.h"

// Shows a planned command's case and payload in test failures.
inline void PrintTo(const PlannedCommand& command, std::ostream* out) {
  const auto list = [out](const std::vector<std::string>& items) {
    *out << "[";
    for (std::size_t i = 0; i < items.size(); ++i) *out << (i ? ", \"" : "\"") << items[i] << "\"";
    *out << "]";
  };
  *out << toString(command.kind()) << "(";
  using P = PlannedCommand;
  if (const auto* cli = command.as<P::Cli>()) {
    list(cli->args);
    *out << ", \"" << cli->cwd << "\"";
  } else if (const auto* web = command.as<P::ResumeForWeb>()) {
    list(web->args);
    *out << ", \"" << web->cwd << "\"";
  } else if (const auto* terminal = command.as<P::Terminal>()) {
    *out << "\"" << terminal->command << "\", \"" << terminal->cwd << "\"";
  } else if (const auto* link = command.as<P::OpenURL>()) {
    *out << "\"" << link->url << "\"";
  } else if (const auto* refusal = command.as<P::Unsupported>()) {
    *out << "\"" << refusal->message << "\"";
  } else if (const auto* elsewhere = command.as<P::StopElsewhere>()) {
    *out << "\"" << elsewhere->message << "\"";
  } else if (const auto* apps = command.as<P::ActivateApp>()) {
    list(apps->bundleIDs);
  } else if (const auto* signal = command.as<P::SignalTerminate>()) {
    *out << signal->pid << ", " << signal->start;
  } else if (const auto* focus = command.as<P::FocusTerminal>()) {
    *out << focus->pid;
  }
  *out << ")";
}
