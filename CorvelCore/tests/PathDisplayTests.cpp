/*
 * Pins how a path inside the home folder is shortened to a tilde. The match is by whole component
 * and exact spelling, so /home/ux and /home/U/proj stay as they are, and an empty home shortens
 * nothing.
 */
#include <gtest/gtest.h>

#include "Text/PathDisplay.h"

namespace {

TEST(PathDisplayAbbreviated, HomeAsTilde) {
  struct Case {
    const char *path, *home, *want;
  };
  const std::vector<Case> cases = {
      {"/home/u", "/home/u", "~"},
      {"/home/u/proj/a", "/home/u", "~/proj/a"},
      {"/home/u/", "/home/u", "~/"},
      {"/home/ux", "/home/u", "/home/ux"},
      {"/home/u/proj", "/home/u/", "~/proj"},
      {"/home/u/", "/home/u/", "~"},
      {"/home/U/proj", "/home/u", "/home/U/proj"},
      {"/home//u/proj", "/home/u", "/home//u/proj"},
      {"/tmp/x", "/home/u", "/tmp/x"},
      {"/home/u/proj", "", "/home/u/proj"},
      {"", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PathDisplay::abbreviated(c.path, c.home), c.want) << c.path << " in " << c.home;
}

}  // namespace
