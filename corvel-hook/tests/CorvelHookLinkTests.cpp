/*
 * Lists the shared libraries the built helper asks for, as readelf prints them, and fails for each
 * one that is not part of the C library.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunHelper.h"

namespace {

// The libraries a `readelf --dynamic` listing says the file needs.
std::vector<std::string> neededLibraries(const std::string& listing) {
  std::vector<std::string> needed;
  for (std::size_t start = 0; start < listing.size();) {
    const std::size_t end = std::min(listing.find('\n', start), listing.size());
    const std::string line = listing.substr(start, end - start);
    start = end + 1;
    const auto open = line.find('[');
    const auto close = line.rfind(']');
    // A line ending in "(NEEDED) Shared library: [libc.so.6]" yields "libc.so.6"; other dynamic
    // entries are skipped.
    if (line.find("(NEEDED)") == std::string::npos || open == std::string::npos ||
        close == std::string::npos || close < open)
      continue;
    needed.push_back(line.substr(open + 1, close - open - 1));
  }
  return needed;
}

bool isCLibrary(const std::string& name) {
  // The dot after "libc.so" and "libm.so" matters: it keeps the match to these exact libraries, so
  // "libc++.so.1" is refused.
  for (const char* prefix : {"libc.so.", "libm.so.", "ld-linux"})
    if (name.starts_with(prefix)) return true;
  return false;
}

// Loading a shared C++ runtime costs more than the helper's whole work on each event.
TEST(CorvelHookLink, NeedsNoSharedLibraryBeyondTheCLibrary) {
  const auto result =
      runProgram("/usr/bin/readelf", {"--dynamic", "--wide", CORVEL_HOOK_PATH}, "", {"LC_ALL=C"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  // Without this check, output in an unexpected form would give an empty list and pass.
  ASSERT_NE(result.out.find("Dynamic section"), std::string::npos) << result.out;
  for (const auto& library : neededLibraries(result.out))
    EXPECT_TRUE(isCLibrary(library)) << library;
}

}  // namespace
