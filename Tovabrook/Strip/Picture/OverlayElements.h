#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "L10n/Localizer.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/StripTarget.h"

// The strip's elements as assistive technology sees them: every character, the hint pill, the
// fold button and the folded badge, each a button with a name and a help text, whose press
// activates its target as a click on it would. Bubbles are left out.
struct OverlayElement {
  StripTarget target;
  std::string name;
  // Also the element's tooltip; empty for none.
  std::string help;
  // Panel-local.
  Rect rect;

  bool operator==(const OverlayElement&) const = default;

  static std::vector<OverlayElement> of(const OverlayContent& content,
                                        const Localizer& localizer = Localizer::current());
  // The topmost element under a panel-local point.
  static std::optional<OverlayElement> at(const std::vector<OverlayElement>& elements, Point point);
};
