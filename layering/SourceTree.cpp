/*
 * Collects the paths under the roots and loads the text of the files to check.
 */
#include "SourceTree.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "FileListing.h"
#include "LayeringRules.h"
#include "SourceRoot.h"

SourceTree SourceTree::read(const std::filesystem::path& repository) {
  SourceTree tree;
  for (SourceRoot root : SourceRoots::all)
    for (std::string& file : FileListing::filesUnder(repository, SourceRoots::name(root))) {
      if (LayeringRules::isChecked(file)) {
        std::optional<std::string> text = FileListing::readText(repository / file);
        // Skipping the file instead would let its breaches go unreported.
        if (!text) throw std::runtime_error("cannot read " + file);
        tree.checkedSources.emplace(file, std::move(*text));
      }
      // Unchecked files go in too, so that includes of them resolve. The move comes last because
      // `file` is used above.
      tree.files.insert(std::move(file));
    }
  return tree;
}
