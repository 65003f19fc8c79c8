#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "L10n/Localizer.h"
#include "Text/EnumText.h"

// The look and voice of the program: the playful dessert look or the plain, serious one. Used
// like an enumeration (AppTheme::serious, switch, ==), stored by case name.
class AppTheme {
 public:
  enum Case { dessert, serious };

  constexpr AppTheme(Case value = dessert) : value_(value) {}
  constexpr operator Case() const { return value_; }

  static constexpr std::string_view defaultsKey = "theme";

  // The theme kept in the settings: serious only for exactly the text "serious". An absent
  // value is passed as null.
  static AppTheme stored(const nlohmann::json& value);

  // The theme's name as shown to the user.
  std::string title() const;
  std::string title(const Localizer& localizer) const;

  // The result of the alternative for this theme; the other one is never called.
  template <std::invocable Dessert, std::invocable Serious>
  auto pick(Dessert&& forDessert, Serious&& forSerious) const {
    static_assert(std::same_as<std::invoke_result_t<Dessert>, std::invoke_result_t<Serious>>,
                  "both alternatives give the same type");
    if (value_ == dessert) return std::forward<Dessert>(forDessert)();
    return std::forward<Serious>(forSerious)();
  }

 private:
  Case value_;
};

template <>
struct EnumText<AppTheme> {
  static constexpr std::array names{
      std::pair{AppTheme(AppTheme::dessert), std::string_view("dessert")},
      std::pair{AppTheme(AppTheme::serious), std::string_view("serious")}};
};

// So that the cases themselves convert too: toString(AppTheme::serious).
template <>
struct EnumText<AppTheme::Case> : EnumText<AppTheme> {};
