#pragma once

#include <array>
#include <string>
#include <string_view>

#include "L10n/Localizer.h"
#include "Text/EnumText.h"

// How many lines the strip may wrap into.
class StripRows {
 public:
  enum Case { one, two, many };

  constexpr StripRows(Case value = one) : value_(value) {}
  constexpr operator Case() const { return value_; }

  // Friends per line before the strip wraps, for `count` friends; at least 1.
  int perLine(int count) const;

  std::string title(const Localizer& localizer = Localizer::current()) const;

 private:
  Case value_;
};

template <>
struct EnumText<StripRows> {
  static constexpr std::array names{
      std::pair{StripRows(StripRows::one), std::string_view("one")},
      std::pair{StripRows(StripRows::two), std::string_view("two")},
      std::pair{StripRows(StripRows::many), std::string_view("many")}};
};
