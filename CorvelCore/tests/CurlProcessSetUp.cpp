#include <cstdlib>

#include <gtest/gtest.h>

#include "Update/CurlUpdateFetcher.h"

namespace {

// Once, before any test starts a thread, as the app's entry does; with no proxy from the
// environment, so that the loopback servers of the fetcher's tests are reached directly.
class CurlProcessSetUp : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      ::unsetenv(name);
    CurlUpdateFetcher::setUpProcess();
  }
};

[[maybe_unused]] ::testing::Environment* const curlProcessSetUp =
    ::testing::AddGlobalTestEnvironment(new CurlProcessSetUp);

}  // namespace
