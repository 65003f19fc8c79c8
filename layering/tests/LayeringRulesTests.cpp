/*
 * Checks the layering rules on plain paths and ready-made include targets, with nothing read from
 * disk or scanned. The tests follow the order of a check: whether a file is checked at all, which
 * Tovabrook folder it belongs to, and whether one include of it is allowed. The last test looks
 * for folders that the floor table leaves out. The floor table parsed from text in todaysFloors is
 * shared by the tests that need floors, and the expected messages quote its numbers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "IncludeTargetPrinter.h"
#include "LayeringRules.h"

namespace {

using Kind = IncludeTarget::Kind;

// Floors are numbered from 1 in the order of the lines, whether a line says floor or apart:
// Platform is 1, Model 3, Strip 5 and App 6. Folders on a floor line may include each other, those
// on an apart line may not. The dot stands for the files directly in Tovabrook. Adding or moving a
// line shifts the numbers in the reasons expected below.
FloorTable todaysFloors() {
  return FloorTable::parse(
             "floor: Platform\n"
             "floor: Settings Activity Prompts\n"
             "floor: Model\n"
             "floor: Style Art\n"
             "apart: Strip Tray Windows Notify\n"
             "floor: App .\n")
      .table;
}

// A target resolved to exactly one file of the tree.
IncludeTarget file(const char* path) { return {Kind::projectFile, {path}}; }

// Takes a list because one Qt header name can be found in several modules.
IncludeTarget qt(std::vector<std::string> paths) { return {Kind::qtHeader, std::move(paths)}; }

// Three things have to hold: the path starts with the folder of a known root, it ends as a source
// or header, and no folder in it is tests or bench, at whatever depth. So BuildVersion.h.in fails
// on its ending, Tovabrook.cpp because it only shares the root's name, and
// build/Tovabrook/Model/AppModel.cpp because its first folder is build.
TEST(LayeringRules, ChecksTheRootsSourcesOutsideTestsAndBenchmarks) {
  const struct {
    const char* path;
    bool checked;
  } cases[] = {
      {"Tovabrook/main.cpp", true},
      {"Tovabrook/Strip/Picture/Frame.h", true},
      {"CorvelCore/Text/Text.cpp", true},
      {"CorvelArt/Palette/Palette.h", true},
      {"HookRecord/Utf8.cpp", true},
      {"Tovabrook/tests/StripTests.cpp", false},
      {"Tovabrook/Strip/tests/Frame.h", false},
      {"CorvelCore/bench/IdleHome.cpp", false},
      {"CorvelArt/bench/Bench.h", false},
      {"Tovabrook/Model/BuildVersion.h.in", false},
      {"Tovabrook/tovabrook.desktop", false},
      {"corvel-hook/main.cpp", false},
      {"build/Tovabrook/Model/AppModel.cpp", false},
      {"layering/main.cpp", false},
      {"Tovabrook.cpp", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LayeringRules::isChecked(c.path), c.checked) << c.path;
}

// Deeper folders don't count, so Strip/Picture/Kept still belongs to Strip and shares its floor.
TEST(LayeringRules, AFileBelongsToTheFirstFolderBelowTovabrook) {
  const struct {
    const char* path;
    // A dot for a file directly in Tovabrook, the same name the floor table uses for it.
    const char* folder;
  } cases[] = {
      {"Tovabrook/Strip/StripView.h", "Strip"},
      {"Tovabrook/Strip/Picture/Kept/Frame.cpp", "Strip"},
      {"Tovabrook/main.cpp", "."},
      {"Tovabrook/App/AppEntry.cpp", "App"},
  };
  for (const auto& c : cases) EXPECT_EQ(LayeringRules::tovabrookFolder(c.path), c.folder) << c.path;
}

// An include within one folder passes before floors are looked up, so Sound may include its own
// Chime.h although it has no floor, while its include of Model is a breach. Between roots the
// floors play no part, only which root may see which.
TEST(LayeringRules, JudgesEachIncludeByTheFloorsAndTheRoots) {
  const struct {
    const char* includingFile;
    IncludeTarget target;
    // Empty when the include is allowed, otherwise the exact wording of the breach. For a Qt name
    // found in several modules, one permitted module is enough: qaction.h passes in CorvelArt
    // through QtGui, while QWidget, found in QtWidgets alone, does not.
    std::optional<std::string> reason;
  } cases[] = {
      // Down the floors, across a shared floor and within a folder.
      {"Tovabrook/Strip/StripView.cpp", file("Tovabrook/Model/AppModel.h"), std::nullopt},
      {"Tovabrook/App/AppEntry.cpp", file("Tovabrook/Platform/Platform.h"), std::nullopt},
      {"Tovabrook/Style/Theme.cpp", file("Tovabrook/Art/Artwork.h"), std::nullopt},
      {"Tovabrook/Settings/Settings.cpp", file("Tovabrook/Prompts/Prompt.h"), std::nullopt},
      {"Tovabrook/Strip/Picture/Frame.cpp", file("Tovabrook/Strip/StripView.h"), std::nullopt},
      {"Tovabrook/main.cpp", file("Tovabrook/App/AppEntry.h"), std::nullopt},
      {"Tovabrook/App/AppEntry.cpp", file("Tovabrook/Single.h"), std::nullopt},
      {"Tovabrook/Windows/Board.cpp", file("CorvelArt/Palette/Palette.h"), std::nullopt},
      {"Tovabrook/Sound/Player.cpp", file("Tovabrook/Sound/Chime.h"), std::nullopt},
      // Up the floors, or across a floor whose folders stay apart.
      {"Tovabrook/Model/AppModel.cpp", file("Tovabrook/Strip/StripView.h"),
       "Model on floor 3 includes nothing of Strip on floor 5"},
      {"Tovabrook/Platform/Platform.h", file("Tovabrook/Settings/Settings.h"),
       "Platform on floor 1 includes nothing of Settings on floor 2"},
      {"Tovabrook/Windows/Board.cpp", file("Tovabrook/main.cpp"),
       "Windows on floor 5 includes nothing of the top-level files on floor 6"},
      {"Tovabrook/Strip/StripView.cpp", file("Tovabrook/Tray/TrayMenu.h"),
       "Strip and Tray stand apart on floor 5"},
      {"Tovabrook/Notify/Toast.cpp", file("Tovabrook/Windows/Board.h"),
       "Notify and Windows stand apart on floor 5"},
      // A folder the table leaves out, on either side.
      {"Tovabrook/Sound/Player.cpp", file("Tovabrook/Model/AppModel.h"),
       "Sound has no floor in layering/floors.txt"},
      {"Tovabrook/App/AppEntry.cpp", file("Tovabrook/MenuBar/Menu.h"),
       "MenuBar has no floor in layering/floors.txt"},
      // Roots out of sight.
      {"CorvelCore/Text/Text.cpp", file("Tovabrook/Strip/StripView.h"),
       "CorvelCore includes nothing of Tovabrook"},
      {"CorvelCore/Text/Text.cpp", file("CorvelArt/Palette/Palette.h"),
       "CorvelCore includes nothing of CorvelArt"},
      {"CorvelArt/Palette/Palette.cpp", file("Tovabrook/Model/AppModel.h"),
       "CorvelArt includes nothing of Tovabrook"},
      {"HookRecord/Utf8.cpp", file("CorvelCore/Text/Text.h"),
       "HookRecord includes nothing of CorvelCore"},
      {"CorvelArt/Palette/Palette.cpp", file("CorvelCore/Text/Text.h"), std::nullopt},
      {"CorvelCore/Text/Text.cpp", file("HookRecord/Utf8.h"), std::nullopt},
      // Qt: none below the art, and no widgets in it.
      {"CorvelCore/Text/Text.cpp", qt({"QtCore/QString"}), "CorvelCore includes no Qt"},
      {"HookRecord/Utf8.cpp", qt({"QtCore/QtCore"}), "HookRecord includes no Qt"},
      {"CorvelArt/Palette/Palette.cpp", qt({"QtWidgets/QWidget"}),
       "CorvelArt includes nothing of QtWidgets"},
      {"CorvelArt/Palette/Palette.cpp", qt({"QtGui/QImage"}), std::nullopt},
      {"CorvelArt/Palette/Palette.cpp", qt({"QtGui/qaction.h", "QtWidgets/qaction.h"}),
       std::nullopt},
      {"Tovabrook/Strip/StripView.cpp", qt({"QtWidgets/QWidget"}), std::nullopt},
      // Names one root each that the includer sees, or no file of the tree's.
      {"Tovabrook/App/AppEntry.cpp",
       {Kind::ambiguous, {"CorvelCore/Strip/DockEdge.h", "Tovabrook/Strip/DockEdge.h"}},
       "ambiguous include: CorvelCore/Strip/DockEdge.h and Tovabrook/Strip/DockEdge.h"},
      {"Tovabrook/App/AppEntry.cpp",
       {Kind::ambiguous, {"CorvelCore/A.h", "CorvelArt/A.h", "Tovabrook/A.h"}},
       "ambiguous include: CorvelCore/A.h, CorvelArt/A.h and Tovabrook/A.h"},
      {"CorvelCore/Text/Text.cpp", {}, std::nullopt},
  };
  const FloorTable floors = todaysFloors();
  // The target is printed through the PrintTo in IncludeTargetPrinter.h, so a failure shows its
  // kind and paths.
  for (const auto& c : cases)
    EXPECT_EQ(LayeringRules::breachOf(c.includingFile, c.target, floors), c.reason)
        << c.includingFile << " includes " << testing::PrintToString(c.target);
}

// The two sources in Tovabrook/Sound give one entry, and CorvelCore/Sound adds no second one,
// since floors are for Tovabrook's folders.
TEST(LayeringRules, NamesEachFolderWithASourceButNoFloorOnce) {
  const std::vector<std::string> files = {
      "CorvelCore/Sound/Sound.cpp",  "Tovabrook/App/AppEntry.cpp", "Tovabrook/MenuBar/Menu.cpp",
      "Tovabrook/Sound/Chime.h",     "Tovabrook/Sound/Player.cpp", "Tovabrook/main.cpp",
      "Tovabrook/Strip/StripView.h",
  };
  // Names come back sorted. App, Strip and the dot for main.cpp are missing because the table
  // gives them a floor.
  EXPECT_EQ(LayeringRules::foldersWithoutFloor(files, todaysFloors()),
            (std::vector<std::string>{"MenuBar", "Sound"}));
  // A default table has no floors, so every Tovabrook folder in the list is named, the dot for
  // main.cpp included.
  EXPECT_EQ(LayeringRules::foldersWithoutFloor(files, FloorTable()),
            (std::vector<std::string>{".", "App", "MenuBar", "Sound", "Strip"}));
}

}  // namespace
