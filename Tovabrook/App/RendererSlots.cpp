#include "RendererSlots.h"

#include <cstdio>
#include <string>
#include <variant>

namespace {

using namespace DeveloperFlags;

// The slot that serves each kind of request.
const auto& slotOf(const RendererSlots& slots, const AppIcon&) { return slots.appIcon; }
const auto& slotOf(const RendererSlots& slots, const Marketing&) { return slots.marketing; }
const auto& slotOf(const RendererSlots& slots, const ContactSheet&) { return slots.contactSheet; }
const auto& slotOf(const RendererSlots& slots, const Legend&) { return slots.legend; }
const auto& slotOf(const RendererSlots& slots, const CandidateSheet&) {
  return slots.candidateSheet;
}
const auto& slotOf(const RendererSlots& slots, const BenchOverlay&) { return slots.benchOverlay; }
const auto& slotOf(const RendererSlots& slots, const CorvelWindow&) { return slots.corvelWindow; }
const auto& slotOf(const RendererSlots& slots, const CorvelMap&) { return slots.corvelMap; }

}  // namespace

RendererSlots RendererSlots::builtIn() { return {}; }

int RendererSlots::run(const Request& request) const {
  return std::visit(
      [this, &request](const auto& typed) {
        if (const auto& slot = slotOf(*this, typed)) return slot(typed);
        const std::string line = std::string(flag(request)) + ": not built yet\n";
        std::fputs(line.c_str(), stderr);
        return 1;
      },
      request);
}
