#pragma once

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
