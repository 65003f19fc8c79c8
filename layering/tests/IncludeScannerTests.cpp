/*
 * Runs the scanner over short source texts and compares the include directives it returns, in
 * order, with their line, name and quoted or angled form.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "IncludeScanner.h"

// Googletest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below, beside the type it prints.
void PrintTo(const IncludeDirective& directive, std::ostream* out) {
  *out << directive.line << ": " << (directive.angled ? '<' : '"') << directive.name
       << (directive.angled ? '>' : '"');
}

namespace {

TEST(IncludeScanner, FindsEachIncludeLineWithItsNumber) {
  const struct {
    const char* source;
    std::vector<IncludeDirective> directives;
  } cases[] = {
      {"#include \"Strip/DockEdge.h\"\n", {{1, "Strip/DockEdge.h", false}}},
      {"#include <QString>", {{1, "QString", true}}},
      {"#pragma once\n\n#include <string>\n#include \"A.h\"\n",
       {{3, "string", true}, {4, "A.h", false}}},
      {"  #  include\t<QtWidgets/QWidget>  // for the panel\n", {{1, "QtWidgets/QWidget", true}}},
      {"#include\"A.h\"\r\n#include <B.h>\r\n", {{1, "A.h", false}, {2, "B.h", true}}},
      {"  #if defined(X)\n#  include \"Deep/A.h\"\n#endif\n", {{2, "Deep/A.h", false}}},
      {"// #include \"Commented.h\"\nint x; // #include <Trailing.h>\n", {}},
      {"#include MACRO_HEADER\n#include_next <limits.h>\n#define include <x>\n", {}},
      {"#include \"Unclosed.h\n#include <Unclosed.h\n#include \"\"\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludeScanner::scan(c.source), c.directives) << c.source;
}

}  // namespace
