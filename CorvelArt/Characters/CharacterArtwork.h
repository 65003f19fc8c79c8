#pragma once

#include <vector>

#include "Characters/CharacterID.h"
#include "Drawing/CharacterArt.h"

// The art of every dessert, in one table in the identifiers' order.
namespace CharacterArtwork {

const CharacterArt& art(CharacterID id);

// The distinct ground lines of all the art, low to high.
const std::vector<double>& grounds();

}  // namespace CharacterArtwork
