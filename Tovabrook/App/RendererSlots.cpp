/*
 * Takes a parsed developer request to the function that serves it and returns that function's exit
 * status. std::visit recovers the concrete request type, the slotOf overload for that type picks
 * the member, and the slot is called with the typed request. builtIn fills the slots with small
 * lambdas that unpack the request's fields into the renderer's arguments.
 */
#include "App/RendererSlots.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

#include "Render/MarketingRender.h"
#include "Render/SheetCommands.h"
#include "Render/Snapshot.h"
#include "Time/SystemClock.h"

namespace {

using namespace DeveloperFlags;

// The slot that serves each kind of request.
const auto& slotOf(const RendererSlots& renderers, const AppIcon&) { return renderers.appIcon; }
// The name is qualified because a global Marketing exists too, and the using directive above would
// make the bare name ambiguous.
const auto& slotOf(const RendererSlots& renderers, const DeveloperFlags::Marketing&) {
  return renderers.marketing;
}
const auto& slotOf(const RendererSlots& renderers, const DeveloperFlags::ContactSheet&) {
  return renderers.contactSheet;
}
const auto& slotOf(const RendererSlots& renderers, const Legend&) { return renderers.legend; }
const auto& slotOf(const RendererSlots& renderers, const CandidateSheet&) {
  return renderers.candidateSheet;
}
const auto& slotOf(const RendererSlots& renderers, const BenchOverlay&) {
  return renderers.benchOverlay;
}
const auto& slotOf(const RendererSlots& renderers, const CorvelWindow&) {
  return renderers.corvelWindow;
}
const auto& slotOf(const RendererSlots& renderers, const CorvelMap&) { return renderers.corvelMap; }

}  // namespace

RendererSlots RendererSlots::builtIn() {
  RendererSlots renderers;
  renderers.appIcon = [](const DeveloperFlags::AppIcon& request) {
    return Snapshot::appIcon(request.to);
  };
  renderers.marketing = [](const DeveloperFlags::Marketing& request) {
    // The leading :: reaches the global renderer rather than the request struct of the same name.
    return ::Marketing::render(request.to, request.theme);
  };
  renderers.contactSheet = [](const DeveloperFlags::ContactSheet& request) {
    return SheetCommands::contactSheet(request.to);
  };
  renderers.candidateSheet = [](const DeveloperFlags::CandidateSheet& request) {
    return SheetCommands::candidateSheet(request.to);
  };
  renderers.legend = [](const Legend& request) { return Snapshot::legend(request.to); };
  renderers.benchOverlay = [](const BenchOverlay& request) {
    return Snapshot::benchOverlay(request.frames, request.size, std::cout);
  };
  renderers.corvelWindow = [](const CorvelWindow& request) {
    // The clock is read when the slot runs, not when it is filled.
    return Snapshot::corvelWindow(request.to, request.waiting, request.out, request.past,
                                  SystemClock::now());
  };
  renderers.corvelMap = [](const CorvelMap& request) {
    return Snapshot::corvelMap(request.to, request.rows, request.busy, SystemClock::now());
  };
  return renderers;
}

int RendererSlots::run(const Request& request) const {
  // The lambda is compiled for each type in the variant, so a new request type without a slotOf
  // overload stops the build.
  return std::visit(
      [this, &request](const auto& typed) {
        // An empty std::function tests false; calling it would throw, so it falls through to the
        // message and status 1.
        if (const auto& slot = slotOf(*this, typed)) return slot(typed);
        const std::string line = std::string(flag(request)) + ": not built yet\n";
        std::fputs(line.c_str(), stderr);
        return 1;
      },
      request);
}
