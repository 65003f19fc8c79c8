#pragma once

#include <array>

#include "State/CorvelState.h"

// The faces a character can make; tables of faces are laid out in this order.
enum class FaceMode {
  open,
  wide,
  happy,
  half,
  closed,
  sweaty,
  dizzy,
  curious,
};

inline constexpr std::array<FaceMode, 8> allFaceModes = {
    FaceMode::open,   FaceMode::wide,   FaceMode::happy, FaceMode::half,
    FaceMode::closed, FaceMode::sweaty, FaceMode::dizzy, FaceMode::curious,
};

// The face a state shows, by its case alone.
FaceMode faceModeFor(const CorvelState& state);
