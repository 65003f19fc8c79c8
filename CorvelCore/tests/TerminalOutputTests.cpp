/*
 * Pins down how raw terminal output becomes readable text: one function takes out complete control
 * sequences and leaves malformed ones alone, the other also drops control characters below 32
 * except tab and line feed, then trims both ends.
 */
#include <gtest/gtest.h>

#include "Terminal/TerminalOutput.h"

namespace {

TEST(TerminalOutput, ControlSequencesAreRemoved) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x1b[32mgreen\x1b[0m", "green"},
      {"\x1b[1;31;40mx\x1b[?25h\x1b[2K", "x"},
      {"\x1b[", "\x1b["},                        // unfinished
      {"\x1b[12", "\x1b[12"},                    // no final letter
      {"\x1b[1~", "\x1b[1~"},                    // "~" is not a letter
      {"\x1b]0;title\x07", "\x1b]0;title\x07"},  // not a CSI sequence
      {"\x1b\x1b[0mz", "\x1bz"},
      {"한\x1b[0m글", "한글"},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(TerminalOutput::withoutControlSequences(text), want) << text;
}

TEST(TerminalOutput, PlainTextKeepsTabsLineFeedsAndPrintableScalars) {
  EXPECT_EQ(TerminalOutput::plainText("\x1b[32mgreen\x1b[0m\r\nline\t2\r\n"), "green\nline\t2");
  // The literal is split because `\x1bb` would be read as one longer hex escape.
  EXPECT_EQ(TerminalOutput::plainText("a\x07\x08\x0b\x0c\x1b"
                                      "b"),
            "ab");
  EXPECT_EQ(TerminalOutput::plainText("\x7f\u0085x\u00a0"), "\x7f\u0085x")
      << "127 and above stay; the trim takes Unicode white space";
  // Text of nothing but white space trims to empty.
  EXPECT_EQ(TerminalOutput::plainText(" \r\n \t"), "");
}

}  // namespace
