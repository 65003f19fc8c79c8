/*
 * Tests the floor table from its text to the floors looked up, once with a sound text and once
 * with several faulty ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FloorTable.h"

namespace {

using Floor = FloorTable::Floor;

// Four floor lines among a comment and a blank line give levels 1 to 4, so App is on floor 4
// although it stands on the text's sixth line.
TEST(FloorTable, GivesEachFolderTheFloorOfItsLine) {
  const FloorTable::Parsed parsed = FloorTable::parse(
      "# The lowest floor first.\n"
      "floor: Platform\n"
      "\n"
      "floor:   Settings\tActivity  # the settings' own floor\n"
      "apart: Strip Tray\n"
      "floor: App .\n");
  // Ends the test on an error, since the table would then be empty and the lookups would say
  // nothing more.
  ASSERT_EQ(parsed.errors, std::vector<std::string>());
  // "#" and "the" come from comments and must not have become folders.
  const struct {
    const char* folder;
    std::optional<Floor> floor;
  } cases[] = {
      {"Platform", Floor{1, false}}, {"Settings", Floor{2, false}}, {"Activity", Floor{2, false}},
      {"Strip", Floor{3, true}},     {"Tray", Floor{3, true}},      {"App", Floor{4, false}},
      {".", Floor{4, false}},        {"Sound", std::nullopt},       {"#", std::nullopt},
      {"the", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parsed.table.floorOf(c.folder), c.floor) << c.folder;
}

TEST(FloorTable, NamesTheLineOfEachFaultAndGivesNoTable) {
  const struct {
    const char* text;
    std::vector<std::string> errors;
  } cases[] = {
      {"floor: Platform\nlevel: Model\n",
       {"line 2: starts with \"level:\", not \"floor:\" or \"apart:\""}},
      {"floor: Platform\n\napart:  # nothing yet\n", {"line 3: a floor with no folder"}},
      {"floor: Platform Model\nfloor: Style Model\nfloor: Platform\n",
       {"line 2: Model is already on floor 1", "line 3: Platform is already on floor 1"}},
      {"Platform\n", {"line 1: starts with \"Platform\", not \"floor:\" or \"apart:\""}},
  };
  for (const auto& c : cases) {
    const FloorTable::Parsed parsed = FloorTable::parse(c.text);
    EXPECT_EQ(parsed.errors, c.errors) << c.text;
    // The first three texts place Platform before their fault, so finding no floor for it shows
    // that the table was emptied.
    EXPECT_EQ(parsed.table.floorOf("Platform"), std::nullopt) << c.text;
  }
}

}  // namespace
