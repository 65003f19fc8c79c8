#pragma once

#include <map>
#include <string>
#include <string_view>

// A process's environment from the bytes the kernel keeps of it. The result can hold another
// program's secrets: callers take the one entry they need and keep nothing else.
namespace ProcessEnvironment {

using Variables = std::map<std::string, std::string>;

// A process argument area: the argument count (32 bits, host order), the executable's path,
// its zero padding, the arguments, then the environment. Empty when the count runs past the end.
Variables parse(std::string_view procargs);

// The NUL-separated strings of Linux's /proc/PID/environ.
Variables parseEnviron(std::string_view environ);

}  // namespace ProcessEnvironment
