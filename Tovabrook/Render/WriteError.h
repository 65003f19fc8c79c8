#pragma once

#include <string>
#include <utility>

namespace Marketing {

// Why a marketing file was not written: nothing could be rendered (the text names the file), or
// the file could not be written (the text is its full path).
struct WriteError {
  enum class Kind { render, write };

  Kind kind = Kind::render;
  std::string text;

  static WriteError render(std::string what) { return {Kind::render, std::move(what)}; }
  static WriteError write(std::string path) { return {Kind::write, std::move(path)}; }

  // The case and its text, as `render("hero-ko.png")`.
  std::string description() const;

  bool operator==(const WriteError&) const = default;
};

}  // namespace Marketing
