#pragma once

#include <optional>

// What dropping a friend on a place of the Corvel window means.
struct DropAction {
  enum class Kind {
    // Onto the strip (`stripOut` false) or off it (true).
    setStripOut,
    // Back from the past friends onto the strip, off it, or as it was stored (none).
    bringBack,
    letGo,
    none,
  };

  Kind kind = Kind::none;
  std::optional<bool> stripOut{};

  static DropAction setStripOut(bool out) { return {Kind::setStripOut, out}; }
  static DropAction bringBack(std::optional<bool> out) { return {Kind::bringBack, out}; }
  static DropAction letGo() { return {Kind::letGo, std::nullopt}; }
  static DropAction none() { return {}; }

  bool operator==(const DropAction&) const = default;
};
