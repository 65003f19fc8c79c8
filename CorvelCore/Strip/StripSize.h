#pragma once

#include <array>
#include <string>
#include <string_view>

#include "L10n/Localizer.h"
#include "Text/EnumText.h"

// The strip's cell size setting.
class StripSize {
 public:
  enum Case { small, medium, large };

  constexpr StripSize(Case value = small) : value_(value) {}
  constexpr operator Case() const { return value_; }

  // Width and height of a character cell, in points.
  double cell() const;
  // The drawing scale that goes with the cell (1 at medium).
  double scale() const;

  std::string title(const Localizer& localizer = Localizer::current()) const;

 private:
  Case value_;
};

template <>
struct EnumText<StripSize> {
  static constexpr std::array names{
      std::pair{StripSize(StripSize::small), std::string_view("small")},
      std::pair{StripSize(StripSize::medium), std::string_view("medium")},
      std::pair{StripSize(StripSize::large), std::string_view("large")}};
};
