#pragma once

#include <string_view>
#include <vector>

#include "IncludeDirective.h"

namespace IncludeScanner {

// The source's include lines in order: a "#" first on its line, then `include` and a quoted or
// bracketed name, with any blanks between. An include through a macro names no file and is left
// out.
std::vector<IncludeDirective> scan(std::string_view source);

}  // namespace IncludeScanner
