#include "App/RendererSlots.h"

#include <cstdio>
#include <string>
#include <variant>

#include "Render/MarketingRender.h"
#include "Render/SheetCommands.h"
#include "Render/Snapshot.h"

namespace {

using namespace DeveloperFlags;

// The slot that serves each kind of request.
const auto& slotOf(const RendererSlots& renderers, const AppIcon&) { return renderers.appIcon; }
const auto& slotOf(const RendererSlots& renderers, const DeveloperFlags::Marketing&) {
  return renderers.marketing;
}
const auto& slotOf(const RendererSlots& renderers, const ContactSheet&) {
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
  RendererSlots slots;
  slots.appIcon = [](const DeveloperFlags::AppIcon& request) {
    return Snapshot::appIcon(request.to);
  };
  slots.marketing = [](const DeveloperFlags::Marketing& request) {
    return ::Marketing::render(request.to, request.theme);
  };
  slots.contactSheet = [](const DeveloperFlags::ContactSheet& request) {
    return SheetCommands::contactSheet(request.to);
  };
  slots.candidateSheet = [](const DeveloperFlags::CandidateSheet& request) {
    return SheetCommands::candidateSheet(request.to);
  };
  return slots;
}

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
