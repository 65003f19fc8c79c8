/*
 * Runs the whole check on a real directory tree: files are written to a temporary folder, read
 * back, resolved, judged and described as text. Each case starts from the same small tree that has
 * no breaches and plants a few files over it, so the messages it expects come from the planted
 * files alone. The Qt headers come from the tree's own qt folder, so results don't depend on an
 * installed Qt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileListing.h"
#include "FileText.h"
#include "FloorTable.h"
#include "TempDir.h"
#include "TreeCheck.h"

namespace {

using Files = std::map<std::string, std::string>;

// A small tree that keeps to its layering, with a Qt include root of its own under qt/.
const Files cleanTree = {
    {"layering/floors.txt",
     "floor: Platform\nfloor: Model\nfloor: Style Art\napart: Strip Tray\nfloor: App .\n"},
    {"qt/QtCore/QString", ""},
    {"qt/QtGui/QImage", ""},
    {"qt/QtWidgets/QWidget", ""},
    {"HookRecord/Utf8.h", "#pragma once\n#include <string>\n"},
    {"HookRecord/Utf8.cpp", "#include \"Utf8.h\"\n"},
    {"CorvelCore/Text/Text.h", "#pragma once\n#include \"Utf8.h\"\n"},
    {"CorvelCore/Text/Text.cpp", "#include \"Text/Text.h\"\n#include <vector>\n"},
    {"CorvelArt/Palette/Palette.h", "#pragma once\n#include <QImage>\n#include \"Text/Text.h\"\n"},
    {"Tovabrook/Platform/Platform.h", "#pragma once\n#include <QString>\n"},
    {"Tovabrook/Model/AppModel.h", "#pragma once\n#include \"Platform/Platform.h\"\n"},
    {"Tovabrook/Model/AppModel.cpp",
     "#include \"Model/AppModel.h\"\n#include \"BuildVersion.h\"\n"},
    {"Tovabrook/Style/Theme.h", "#pragma once\n#include \"Art/Artwork.h\"\n"},
    {"Tovabrook/Art/Artwork.h", "#pragma once\n#include \"Palette/Palette.h\"\n"},
    {"Tovabrook/Strip/StripView.h",
     "#pragma once\n#include <QWidget>\n#include \"Model/AppModel.h\"\n#include "
     "\"Style/Theme.h\"\n"},
    {"Tovabrook/Strip/Picture/Frame.cpp", "#include \"Strip/StripView.h\"\n"},
    {"Tovabrook/Tray/TrayMenu.h", "#pragma once\n#include \"Model/AppModel.h\"\n"},
    {"Tovabrook/App/AppEntry.h",
     "#pragma once\n#include \"Strip/StripView.h\"\n#include \"Tray/TrayMenu.h\"\n"},
    {"Tovabrook/main.cpp", "#include \"App/AppEntry.h\"\n"},
    // Tests may include anything, and a build folder is never read.
    {"Tovabrook/tests/StripTests.cpp", "#include \"Strip/StripView.h\"\n#include \"TempDir.h\"\n"},
    {"CorvelCore/tests/TextTests.cpp", "#include <QString>\n#include \"Strip/StripView.h\"\n"},
    {"build/Tovabrook/Model/Moc.cpp", "#include \"Strip/StripView.h\"\n"},
};

// Returns the described breaches in the order the check reports them. A planted file replaces the
// clean one at the same path or is added beside the others; a file of the clean tree can't be
// removed this way.
std::vector<std::string> breachesOf(const Files& planted) {
  // Has to live until the check below has run, since both the sources and the Qt headers are read
  // from it.
  TempDir repository;
  // A copy, so that what one case plants doesn't reach the next.
  Files tree = cleanTree;
  for (const auto& [path, text] : planted) tree[path] = text;
  for (const auto& [path, text] : tree) {
    // The folder has to exist before its file is written. Several files share a folder, and
    // create_directories accepts one that is already there.
    std::filesystem::create_directories((repository.path() / path).parent_path());
    writeFile(repository.path() / path, text);
  }
  // Taken from the merged tree, so a case that plants its own floors.txt is judged by that one.
  // The clean table puts Platform on floor 1, Model on 2, Style and Art on 3, Strip and Tray on 4,
  // and App with the top-level files on 5.
  const FloorTable::Parsed floors = FloorTable::parse(tree.at("layering/floors.txt"));
  // A table with errors would make the breaches below misleading. This can't be an ASSERT, which
  // googletest allows only in functions that return void.
  EXPECT_EQ(floors.errors, std::vector<std::string>());
  std::vector<std::string> described;
  for (const Breach& breach :
       TreeCheck::run(SourceTree::read(repository.path()),
                      QtHeaders(FileListing::filesUnder(repository.path() / "qt")), floors.table))
    described.push_back(breach.describe());
  return described;
}

// The other cases rest on this one: with nothing planted there is nothing to report, even though
// BuildVersion.h is included and exists nowhere in the tree.
TEST(TreeCheck, ACleanTreePasses) { EXPECT_EQ(breachesOf({}), std::vector<std::string>()); }

TEST(TreeCheck, NamesTheFileLineAndIncludeOfEachBreach) {
  const struct {
    const char* breach;
    Files planted;
    // Compared as a whole, order included. The folder without a floor comes before the include in
    // Sound/Player.cpp, and the ambiguous includes follow the order of their paths.
    std::vector<std::string> described;
  } cases[] = {
      {"an upward include",
       {{"Tovabrook/Model/AppModel.cpp",
         "#include \"Model/AppModel.h\"\n\n#include \"Strip/StripView.h\"\n"}},
       {"Tovabrook/Model/AppModel.cpp:3: includes \"Strip/StripView.h\" (Model on floor 2 "
        "includes nothing of Strip on floor 4)"}},
      {"a feature including another",
       {{"Tovabrook/Strip/Picture/Frame.cpp",
         "#include \"Strip/StripView.h\"\n#include \"Tray/TrayMenu.h\"\n"}},
       {"Tovabrook/Strip/Picture/Frame.cpp:2: includes \"Tray/TrayMenu.h\" (Strip and Tray stand "
        "apart on floor 4)"}},
      {"Qt in the core",
       {{"CorvelCore/Text/Text.cpp", "#include \"Text/Text.h\"\n#include <QString>\n"}},
       {"CorvelCore/Text/Text.cpp:2: includes \"QString\" (CorvelCore includes no Qt)"}},
      {"widgets in the art",
       {{"CorvelArt/Palette/Palette.cpp", "#include \"Palette/Palette.h\"\n#include <QWidget>\n"}},
       {"CorvelArt/Palette/Palette.cpp:2: includes \"QWidget\" (CorvelArt includes nothing of "
        "QtWidgets)"}},
      {"the app in the art",
       {{"CorvelArt/Palette/Palette.cpp", "#include \"Model/AppModel.h\"\n"}},
       {"CorvelArt/Palette/Palette.cpp:1: includes \"Model/AppModel.h\" (CorvelArt includes "
        "nothing of Tovabrook)"}},
      {"an ambiguous include",
       {{"CorvelArt/Model/AppModel.h", "#pragma once\n"}},
       {"Tovabrook/Model/AppModel.cpp:1: includes \"Model/AppModel.h\" (ambiguous include: "
        "CorvelArt/Model/AppModel.h and Tovabrook/Model/AppModel.h)",
        "Tovabrook/Strip/StripView.h:3: includes \"Model/AppModel.h\" (ambiguous include: "
        "CorvelArt/Model/AppModel.h and Tovabrook/Model/AppModel.h)",
        "Tovabrook/Tray/TrayMenu.h:2: includes \"Model/AppModel.h\" (ambiguous include: "
        "CorvelArt/Model/AppModel.h and Tovabrook/Model/AppModel.h)"}},
      {"a folder without a floor",
       {{"Tovabrook/Sound/Chime.h", "#pragma once\n"},
        {"Tovabrook/Sound/Player.cpp",
         "#include \"Sound/Chime.h\"\n#include \"Model/AppModel.h\"\n"}},
       {"Tovabrook/Sound: no floor in layering/floors.txt; every folder needs one",
        "Tovabrook/Sound/Player.cpp:2: includes \"Model/AppModel.h\" (Sound has no floor in "
        "layering/floors.txt)"}},
      {"nothing in a tests folder",
       {{"Tovabrook/Model/tests/ModelTests.cpp", "#include \"Strip/StripView.h\"\n"},
        {"CorvelArt/bench/ArtBench.cpp", "#include <QWidget>\n#include \"App/AppEntry.h\"\n"}},
       {}},
  };
  // Every case builds and checks a fresh tree, and the breach label tells which one failed.
  for (const auto& c : cases) EXPECT_EQ(breachesOf(c.planted), c.described) << c.breach;
}

}  // namespace
