/*
 * Feeds a resolver a fixed list of project paths and Qt header paths, then checks which of them an
 * include resolves to from a given file. Each case goes through the same lookup: the including
 * file's own folder for a quoted name, then the project roots, then Qt. Whichever step finds the
 * name first decides the target, so the cases run in that order and end with names that no step
 * finds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IncludeResolver.h"
#include "IncludeTargetPrinter.h"

namespace {

using Kind = IncludeTarget::Kind;

// Some names are listed twice on purpose. Utf8.h is in HookRecord and CorvelCore/Text,
// Strip/DockEdge.h is in CorvelCore and Tovabrook, and qaction.h is in two Qt modules. Taking one
// of a pair out of the list changes what the cases below can tell apart.
IncludeResolver resolver() {
  return IncludeResolver(
      {
          "HookRecord/Utf8.h",
          "HookRecord/HookRecord.h",
          "CorvelCore/Strip/DockEdge.h",
          "CorvelCore/Text/Utf8.h",
          "CorvelCore/Text/Text.h",
          "CorvelArt/Palette/Palette.h",
          "Tovabrook/Strip/DockEdge.h",
          "Tovabrook/Strip/StripView.h",
          "Tovabrook/Strip/Picture/Frame.h",
          "Tovabrook/Model/AppModel.h",
          "Tovabrook/App/AppEntry.h",
      },
      QtHeaders({"QtCore/QString", "QtCore/QtCore", "QtCore/qstring.h", "QtGui/QImage",
                 "QtGui/qaction.h", "QtWidgets/QWidget", "QtWidgets/qaction.h"}));
}

// From CorvelCore/Text/Text.cpp, "Utf8.h" in quotes finds its neighbour CorvelCore/Text/Utf8.h,
// while the angled form skips that folder and finds HookRecord/Utf8.h. Strip/DockEdge.h is
// ambiguous from Tovabrook, which sees both copies, but not from CorvelCore, which sees only its
// own. From Tovabrook/Model, "../../../HookRecord/Utf8.h" takes two steps up to reach the top of
// the tree and a third to leave it, so it matches nothing although HookRecord/Utf8.h is listed.
TEST(IncludeResolver, ResolvesAsTheIncludingTargetsCompilerWould) {
  const struct {
    const char* includingFile;
    // Line, name and whether it is angled. The line is 1 throughout, since only the name and its
    // form matter to the lookup.
    IncludeDirective include;
    // Holds every candidate when several fit, as for the two qaction.h headers. An empty {} stands
    // for a name found nowhere.
    IncludeTarget target;
  } cases[] = {
      // Beside the including file first, for a quoted name only.
      {"Tovabrook/Strip/Picture/Frame.cpp",
       {1, "Frame.h", false},
       {Kind::projectFile, {"Tovabrook/Strip/Picture/Frame.h"}}},
      {"Tovabrook/Strip/Picture/Frame.cpp", {1, "Frame.h", true}, {}},
      {"CorvelCore/Text/Text.cpp",
       {1, "Utf8.h", false},
       {Kind::projectFile, {"CorvelCore/Text/Utf8.h"}}},
      {"CorvelCore/Text/Text.cpp", {1, "Utf8.h", true}, {Kind::projectFile, {"HookRecord/Utf8.h"}}},
      {"Tovabrook/Model/AppModel.cpp",
       {1, "../Strip/StripView.h", false},
       {Kind::projectFile, {"Tovabrook/Strip/StripView.h"}}},
      // Then in the roots the target sees, where one name in two roots is ambiguous.
      {"Tovabrook/App/AppEntry.cpp",
       {1, "Palette/Palette.h", false},
       {Kind::projectFile, {"CorvelArt/Palette/Palette.h"}}},
      {"Tovabrook/App/AppEntry.cpp",
       {1, "Strip/DockEdge.h", false},
       {Kind::ambiguous, {"CorvelCore/Strip/DockEdge.h", "Tovabrook/Strip/DockEdge.h"}}},
      {"Tovabrook/App/AppEntry.cpp",
       {1, "Strip/DockEdge.h", true},
       {Kind::ambiguous, {"CorvelCore/Strip/DockEdge.h", "Tovabrook/Strip/DockEdge.h"}}},
      {"CorvelCore/Strip/DockEdge.cpp",
       {1, "Strip/DockEdge.h", false},
       {Kind::projectFile, {"CorvelCore/Strip/DockEdge.h"}}},
      {"HookRecord/HookRecord.cpp",
       {1, "HookRecord.h", false},
       {Kind::projectFile, {"HookRecord/HookRecord.h"}}},
      // A name only a root out of sight has is still that root's file.
      {"CorvelCore/Text/Text.cpp",
       {1, "Strip/StripView.h", false},
       {Kind::projectFile, {"Tovabrook/Strip/StripView.h"}}},
      {"HookRecord/Utf8.cpp",
       {1, "Text/Text.h", false},
       {Kind::projectFile, {"CorvelCore/Text/Text.h"}}},
      // Then in Qt, from its root or a module's folder.
      {"CorvelCore/Text/Text.cpp", {1, "QString", true}, {Kind::qtHeader, {"QtCore/QString"}}},
      {"CorvelCore/Text/Text.cpp",
       {1, "QtCore/QString", true},
       {Kind::qtHeader, {"QtCore/QString"}}},
      {"CorvelCore/Text/Text.cpp", {1, "QtCore", true}, {Kind::qtHeader, {"QtCore/QtCore"}}},
      {"CorvelArt/Palette/Palette.cpp",
       {1, "QWidget", false},
       {Kind::qtHeader, {"QtWidgets/QWidget"}}},
      {"CorvelArt/Palette/Palette.cpp",
       {1, "qaction.h", true},
       {Kind::qtHeader, {"QtGui/qaction.h", "QtWidgets/qaction.h"}}},
      // Anything else is no file of the tree's.
      {"Tovabrook/Model/AppModel.cpp", {1, "BuildVersion.h", false}, {}},
      {"Tovabrook/Model/AppModel.cpp", {1, "string", true}, {}},
      {"Tovabrook/Model/AppModel.cpp", {1, "../../../HookRecord/Utf8.h", false}, {}},
      {"Tovabrook/Model/AppModel.cpp", {1, "Strip/Missing.h", false}, {}},
  };
  const IncludeResolver resolving = resolver();
  // An expectation that fails lets the loop go on, so one run shows every case that breaks.
  for (const auto& c : cases)
    EXPECT_EQ(resolving.resolve(c.includingFile, c.include), c.target)
        << c.includingFile << " includes " << c.include.name;
}

}  // namespace
