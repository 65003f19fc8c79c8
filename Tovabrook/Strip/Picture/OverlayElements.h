#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "L10n/Localizer.h"
#include "Strip/Picture/OverlayContent.h"

// The strip's elements as assistive technology sees them: every character, the hint pill, the
// fold button and the folded badge, each a button with a name and a help text. Bubbles are left
// out.
struct OverlayElement {
  enum class Kind { friendCell, hint, foldButton, badge };

  Kind kind = Kind::friendCell;
  // The friend's id for a character; empty otherwise.
  std::string id;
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

  // Runs the element's action through the content's callbacks: enter the friend, fold or
  // unfold. The hint pill has none of its own; the strip's press handling opens it.
  void press(const OverlayContent& content) const;
};
