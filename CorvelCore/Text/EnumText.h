#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The stored text of an enumeration's cases. An enumeration opts in with a specialisation:
//   template <> struct EnumText<Colour> {
//     static constexpr std::array names{std::pair{Colour::red, std::string_view("red")}, ...};
//   };
template <typename Enum>
struct EnumText;

template <typename Enum>
constexpr std::string_view toString(Enum value) {
  for (const auto& [candidate, name] : EnumText<Enum>::names)
    if (candidate == value) return name;
  return {};
}

// The case whose text is exactly `text`; any other text is none.
template <typename Enum>
constexpr std::optional<Enum> fromString(std::string_view text) {
  for (const auto& [candidate, name] : EnumText<Enum>::names)
    if (name == text) return candidate;
  return std::nullopt;
}

// Every case, in declaration order.
template <typename Enum>
constexpr auto allCases() {
  std::array<Enum, EnumText<Enum>::names.size()> cases{};
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = EnumText<Enum>::names[i].first;
  return cases;
}
