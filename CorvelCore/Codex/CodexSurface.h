#pragma once

#include "Session/SessionOrigin.h"

// Where a Codex thread runs.
class CodexSurface {
 public:
  enum Value {
    terminal,  // the Codex command line
    app,       // the Codex desktop app
    ide,       // an editor extension
  };

  constexpr CodexSurface(Value value) : value_(value) {}
  constexpr operator Value() const { return value_; }

  // The origin a Codex session record on this surface takes.
  constexpr SessionOrigin origin() const {
    switch (value_) {
      case terminal:
        return SessionOrigin::terminal;
      case app:
        return SessionOrigin::codexApp;
      case ide:
        return SessionOrigin::ide;
    }
    return SessionOrigin::terminal;
  }

 private:
  Value value_;
};
