#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Process/ProcProcessSource.h"
#include "Terminal/ProcessEnvironment.h"

namespace {

TEST(ProcProcessSourceLive, ReadsAChildsEnvironment) {
  const ProcProcessSource source;
  // The kernel fills in the environment's place late in the exec, after posix_spawn has
  // returned, so the child first says it runs.
  ChildProcess child("/bin/sh", {"-c", "echo ready; read ignored"},
                     {"PATH=/usr/bin:/bin", "WARP_FOCUS_URL=warp://x=y"});
  ASSERT_EQ(child.readLine(), "ready");
  const auto bytes = source.environ(child.pid());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(
      ProcessEnvironment::parseEnviron(*bytes),
      (ProcessEnvironment::Variables{{"PATH", "/usr/bin:/bin"}, {"WARP_FOCUS_URL", "warp://x=y"}}));
  EXPECT_EQ(source.environ(0), std::nullopt);
  EXPECT_EQ(source.environ(-1), std::nullopt);
}

}  // namespace
