#pragma once

#include <cstdlib>

#include "TempDir.h"

// Points HOME and the XDG folders at a fresh temporary folder for as long as it lives, so that
// nothing a test binary's application reads or writes reaches the user's own files.
class TemporaryHome {
 public:
  TemporaryHome() {
    ::setenv("HOME", home_.path().c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
      ::setenv(variable, home_.path().c_str(), 1);
  }

 private:
  TempDir home_;
};
