/*
 * Parses the floor table's text into a map from folder to floor and looks folders up in it.
 * Parsing goes on past a faulty line, so one run reports the faults of the whole text. A single
 * fault empties the table, so a caller gets either a complete table or errors.
 */
#include "FloorTable.h"

#include <sstream>

namespace {

std::string_view withoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

std::vector<std::string> words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> found;
  for (std::string word; stream >> word;) found.push_back(word);
  return found;
}

}  // namespace

FloorTable::Parsed FloorTable::parse(std::string_view text) {
  Parsed parsed;
  int lineNumber = 0;
  int level = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    const std::vector<std::string> fields = words(withoutComment(line));
    if (fields.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (fields.front() != "floor:" && fields.front() != "apart:") {
      parsed.errors.push_back(where + "starts with \"" + fields.front() +
                              "\", not \"floor:\" or \"apart:\"");
      continue;
    }
    if (fields.size() == 1) {
      parsed.errors.push_back(where + "a floor with no folder");
      continue;
    }
    // The level rises only here, so blank, comment and rejected lines take no number.
    const Floor floor{++level, fields.front() == "apart:"};
    for (auto folder = fields.begin() + 1; folder != fields.end(); ++folder) {
      // try_emplace keeps the first placement, so a repeated folder, even on the same line, is
      // reported with the level it already has.
      const auto [placed, isNew] = parsed.table.floors_.try_emplace(*folder, floor);
      if (!isNew)
        parsed.errors.push_back(where + *folder + " is already on floor " +
                                std::to_string(placed->second.level));
    }
  }
  if (!parsed.errors.empty()) parsed.table = FloorTable();
  return parsed;
}

std::optional<FloorTable::Floor> FloorTable::floorOf(std::string_view folder) const {
  const auto found = floors_.find(folder);
  if (found == floors_.end()) return std::nullopt;
  return found->second;
}
