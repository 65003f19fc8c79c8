#include <gtest/gtest.h>

#include "Claude/Reconciler.h"

namespace {

TEST(ReconcilerDesktopPlaceholder, TheDesktopAppsLocalSessionLabel) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"local session", true},     {"Local Session", true},    {"  Local Session (2) ", true},
      {"\nLOCAL SESSION\t", true}, {"local session (", true},  {"local session (my notes)", true},
      {"local session(", false},   {"local sessions", false},  {"my local session", false},
      {"local  session", false},   {"local session 2", false}, {"", false},
  };
  for (const auto& [name, want] : cases)
    EXPECT_EQ(Reconciler::isDesktopPlaceholderName(name), want) << '"' << name << '"';
}

}  // namespace
