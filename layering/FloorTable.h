#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The floor each folder of Tovabrook/ stands on, as floors.txt gives it: one floor a line,
// lowest first, "floor:" or "apart:" and then its folders; "#" starts a comment.
class FloorTable {
 public:
  struct Floor {
    int level = 0;       // 1 for the lowest
    bool apart = false;  // its folders may not include one another

    bool operator==(const Floor&) const = default;
  };

  struct Parsed;

  // Where the table lies in the repository.
  static constexpr std::string_view path = "layering/floors.txt";

  // The table the text gives, or the faults that keep it from giving one.
  static Parsed parse(std::string_view text);

  // None for a folder the table leaves out.
  std::optional<Floor> floorOf(std::string_view folder) const;

 private:
  std::map<std::string, Floor, std::less<>> floors_;
};

struct FloorTable::Parsed {
  FloorTable table;
  // "line N: what is wrong", in the text's order; the table is empty unless there are none.
  std::vector<std::string> errors;
};
