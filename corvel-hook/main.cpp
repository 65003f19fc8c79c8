#include <cstdlib>

#include <unistd.h>

#include "HookHelper.h"
#include "SupportFolder.h"

// The agents run this on every hook event; it must never disturb them, so it prints nothing
// and always exits 0.
int main(int argc, char** argv) {
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HookHelper::run(arguments, STDIN_FILENO,
                    {std::getenv("HOME"), [] { return SupportFolder::passwdHome(); }});
  } catch (...) {
  }
  return 0;
}
