#pragma once

#include <functional>

#include "App/DeveloperFlags.h"

// The renderers and benchmarks that the developer flags run, one slot each, answering the exit
// status of the process. A slot that no renderer fills yet says so and fails, since a render that
// did not happen must not end with 0.
struct RendererSlots {
  template <typename Request>
  using Slot = std::function<int(const Request&)>;

  Slot<DeveloperFlags::AppIcon> appIcon;
  Slot<DeveloperFlags::Marketing> marketing;
  Slot<DeveloperFlags::ContactSheet> contactSheet;
  Slot<DeveloperFlags::Legend> legend;
  Slot<DeveloperFlags::CandidateSheet> candidateSheet;
  Slot<DeveloperFlags::BenchOverlay> benchOverlay;
  Slot<DeveloperFlags::CorvelWindow> corvelWindow;
  Slot<DeveloperFlags::CorvelMap> corvelMap;

  // The slots as the app is built: each filled by its renderer, the rest empty.
  static RendererSlots builtIn();

  // Runs the request's slot; an empty one writes "<flag>: not built yet" to standard error.
  int run(const DeveloperFlags::Request& request) const;
};
