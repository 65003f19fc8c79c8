/*
 * Turns the command line into at most one typed request, and maps a request back to its flag.
 * parse tries the flags in its own fixed order, so the first one tested wins wherever it stands
 * among the arguments. An option's value is the argument right after it; a path flag without one
 * is passed over, while other missing or unreadable values get a default or stay empty.
 */
#include "App/DeveloperFlags.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace DeveloperFlags {

namespace {

using Arguments = std::vector<std::string>;

bool has(std::string_view flag, const Arguments& arguments) {
  return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
}

std::optional<Path> pathAfter(std::string_view flag, const Arguments& arguments) {
  const auto value = valueAfter(flag, arguments);
  if (!value) return std::nullopt;
  std::error_code error;
  Path path = std::filesystem::absolute(*value, error);
  // A path that cannot be made absolute is kept as typed, not refused.
  return error ? Path(*value) : path;
}

std::int64_t integerAfter(std::string_view flag, const Arguments& arguments,
                          std::int64_t fallback) {
  // A missing value and one that is no integer both give the fallback: "--rows x" yields 5, just
  // as leaving out --rows does.
  const auto value = valueAfter(flag, arguments);
  return value ? integer(*value).value_or(fallback) : fallback;
}

StripSize overlaySize(const Arguments& arguments) {
  const auto value = valueAfter("--size", arguments);
  return value ? fromString<StripSize>(*value).value_or(StripSize::medium)
               : StripSize(StripSize::medium);
}

}  // namespace

// The first occurrence of the flag counts, and whatever follows it is taken as the value, even
// another flag. A flag at the very end has none.
std::optional<std::string> valueAfter(std::string_view flag, const Arguments& arguments) {
  const auto found = std::find(arguments.begin(), arguments.end(), flag);
  if (found == arguments.end() || std::next(found) == arguments.end()) return std::nullopt;
  return *std::next(found);
}

// Accepts a whole decimal number with an optional sign: "+12" gives 12 and "-3" gives -3, while
// "12x", an empty text and a number too large for 64 bits give nullopt. The plus is stripped by
// hand because from_chars does not take one.
std::optional<std::int64_t> integer(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // A sign alone, or two signs, is not a number.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use, so the end is compared
  // as well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Request> parse(const Arguments& arguments) {
  if (auto to = pathAfter("--app-icon", arguments)) return AppIcon{*to};
  if (auto to = pathAfter("--marketing", arguments)) {
    const bool serious = valueAfter("--theme", arguments) == "serious";
    return Marketing{*to, serious ? AppTheme::serious : AppTheme::dessert};
  }
  if (auto to = pathAfter("--contact-sheet", arguments)) return ContactSheet{*to};
  if (auto to = pathAfter("--legend", arguments)) return Legend{*to};
  if (auto to = pathAfter("--candidate-sheet", arguments)) return CandidateSheet{*to};
  // This flag needs no path, so its presence is enough: in "--bench-overlay --size medium" the
  // next argument is no integer and the count stays 120.
  if (has("--bench-overlay", arguments))
    return BenchOverlay{integerAfter("--bench-overlay", arguments, 120), overlaySize(arguments)};
  if (auto to = pathAfter("--corvel-window", arguments))
    return CorvelWindow{*to, has("--waiting", arguments), integerAfter("--out", arguments, 3),
                        integerAfter("--past", arguments, 14)};
  if (auto to = pathAfter("--corvel-map", arguments)) {
    // Unlike the row count, this has no default, so an absent or unreadable number reaches the
    // request as nullopt.
    const auto busy = valueAfter("--busy", arguments);
    return CorvelMap{*to, integerAfter("--rows", arguments, 5),
                     busy ? integer(*busy) : std::nullopt};
  }
  return std::nullopt;
}

std::string_view flag(const Request& request) {
  struct Flags {
    std::string_view operator()(const AppIcon&) const { return "--app-icon"; }
    std::string_view operator()(const Marketing&) const { return "--marketing"; }
    std::string_view operator()(const ContactSheet&) const { return "--contact-sheet"; }
    std::string_view operator()(const Legend&) const { return "--legend"; }
    std::string_view operator()(const CandidateSheet&) const { return "--candidate-sheet"; }
    std::string_view operator()(const BenchOverlay&) const { return "--bench-overlay"; }
    std::string_view operator()(const CorvelWindow&) const { return "--corvel-window"; }
    std::string_view operator()(const CorvelMap&) const { return "--corvel-map"; }
  };
  // std::visit needs an overload for every alternative, so a new request type without its flag
  // here does not compile.
  return std::visit(Flags{}, request);
}

}  // namespace DeveloperFlags
