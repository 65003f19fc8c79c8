/*
 * Pins two parsers that turn raw process memory into environment variables: one for an argument
 * area led by an argument count, one for a bare list of NUL-terminated entries. Malformed input
 * gives an empty map.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Terminal/ProcessEnvironment.h"

namespace {

using Variables = ProcessEnvironment::Variables;

std::string area(std::uint32_t argc, std::string_view rest) {
  std::string bytes(sizeof argc, '\0');
  std::memcpy(bytes.data(), &argc, sizeof argc);
  return bytes + std::string(rest);
}

// The explicit length keeps the embedded NULs. With a count of 1, the path, its padding and one
// argument are skipped; the later A wins, NOEQ is dropped, and the empty entry ends the list
// before C=3.
const std::string claude("/usr/bin/claude\0\0\0claude\0A=1\0B=x=y\0NOEQ\0A=2\0\0C=3\0", 50);

TEST(ProcessEnvironment, ParsesTheArgumentArea) {
  EXPECT_EQ(ProcessEnvironment::parse(area(1, claude)), (Variables{{"A", "2"}, {"B", "x=y"}}));
  EXPECT_EQ(ProcessEnvironment::parse(area(9, claude)), Variables{});
  EXPECT_EQ(ProcessEnvironment::parse(area(0, std::string("/bin/x\0E=\0", 10))),
            (Variables{{"E", ""}}));
  EXPECT_EQ(ProcessEnvironment::parse(area(1, "/bin/x")), Variables{});
  EXPECT_EQ(ProcessEnvironment::parse(std::string("\1\0\0\0", 4)), Variables{});
  EXPECT_EQ(ProcessEnvironment::parse(""), Variables{});
}

TEST(ProcessEnvironment, ParsesProcEnviron) {
  EXPECT_EQ(ProcessEnvironment::parseEnviron(std::string("A=1\0B=x=y\0NOEQ\0A=2\0\0C=3\0", 25)),
            (Variables{{"A", "2"}, {"B", "x=y"}}));
  EXPECT_EQ(ProcessEnvironment::parseEnviron("LAST=no terminator"),
            (Variables{{"LAST", "no terminator"}}));
  // A byte that is not valid UTF-8 becomes U+FFFD, which is EF BF BD when encoded.
  EXPECT_EQ(ProcessEnvironment::parseEnviron(std::string("K=\xff\0", 4)),
            (Variables{{"K", "\xef\xbf\xbd"}}));
  EXPECT_EQ(ProcessEnvironment::parseEnviron(""), Variables{});
}

}  // namespace
