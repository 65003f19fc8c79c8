#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a TOML file as user-perceived characters with a cursor: just enough of the format
// to find Codex's hook trust records without a TOML library. Each operation starts at the cursor
// and moves it; one that gives nothing may leave it anywhere.
struct TOMLLine {
  // The characters are views into `line`, which must outlive this value and its copies.
  explicit TOMLLine(std::string_view line);

  std::vector<std::string_view> characters;
  std::size_t cursor = 0;

  // Passes spaces and horizontal tabs.
  void skipSpaces();
  // Passes `c` when it is next.
  bool eat(char c);
  bool next(char c) const;
  // After spaces and tabs, nothing is left or a comment starts.
  bool atEnd();
  // A quoted key or a bare key of ASCII letters, digits, "_" and "-".
  std::optional<std::string> keyPart();
  // Dotted key parts; spaces after the last part stay unconsumed.
  std::optional<std::vector<std::string>> keyPath();
  // "[a.b]" followed by nothing but a comment; "[[...]]" (an array of tables) is no table.
  std::optional<std::vector<std::string>> tableHeader();
  std::optional<std::string> basicString();
  std::optional<std::string> literalString();
  std::optional<std::string> stringValue();
  // `"""` or `'''` when the rest of the line starts with one.
  std::optional<std::string> multilineStringStart();
  // Passes one value up to a "," or a closing bracket of the enclosing level; false for a broken
  // string or brackets left open at the end of the line.
  bool skipValue();
  // The last string given to `name` in the inline table that starts here.
  std::optional<std::string> inlineTableString(std::string_view name);
  // The bracket depth after the rest of the line, starting at `depth`; never below 0.
  int bracketDepth(int depth);
  // Whether the characters from the cursor on contain `text` (compared character by character).
  bool restContains(std::string_view text) const;

 private:
  std::optional<std::string> escaped();
};
