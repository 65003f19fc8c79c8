#pragma once

#include <array>
#include <string>
#include <string_view>

#include "L10n/Localizer.h"
#include "Text/EnumText.h"

// The user's choice of strip direction; no stored choice means the strip follows the Dock.
class StripDirection {
 public:
  enum Case { horizontal, vertical };

  constexpr StripDirection(Case value = horizontal) : value_(value) {}
  constexpr operator Case() const { return value_; }

  std::string title(const Localizer& localizer = Localizer::current()) const;

 private:
  Case value_;
};

template <>
struct EnumText<StripDirection> {
  static constexpr std::array names{
      std::pair{StripDirection(StripDirection::horizontal), std::string_view("horizontal")},
      std::pair{StripDirection(StripDirection::vertical), std::string_view("vertical")}};
};
