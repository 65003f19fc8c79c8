#pragma once

#include <vector>

#include "Breach.h"
#include "FloorTable.h"
#include "QtHeaders.h"
#include "SourceTree.h"

namespace TreeCheck {

// Every breach of the tree's layering, ordered by path and line: each folder of Tovabrook/ the
// table leaves out, and each include that breaks a rule.
std::vector<Breach> run(const SourceTree& tree, const QtHeaders& qt, const FloorTable& floors);

}  // namespace TreeCheck
