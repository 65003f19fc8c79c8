#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

// The members of a settings file that installing put there: the "hooks" object itself, and the
// events that had no member. Removing takes these out once they are empty; members that were
// there before stay as they were found, even empty.
struct AddedMembers {
  bool hooks = false;
  std::set<std::string> events;

  bool operator==(const AddedMembers&) const = default;

  AddedMembers mergedWith(const AddedMembers& other) const;

  // {"events":[…],"hooks":…}, compact, one final line feed.
  std::string text() const;
  // Nothing unless the bytes hold a JSON object; a member of the wrong type counts as absent.
  static std::optional<AddedMembers> fromText(std::string_view bytes);
};
