// Fails when an include of the repository's sources breaks its layering; see floors.txt.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Breach.h"
#include "FileListing.h"
#include "FloorTable.h"
#include "QtHeaders.h"
#include "SourceTree.h"
#include "TreeCheck.h"

namespace {

// Exit statuses, which let a caller tell a broken layering from a check that could not be made.
constexpr int clean = 0;
constexpr int breached = 1;
constexpr int unusable = 2;

int check(const std::filesystem::path& repository, const std::filesystem::path& qtRoot) {
  const std::filesystem::path floorsFile = repository / FloorTable::path;
  const std::optional<std::string> floorsText = FileListing::readText(floorsFile);
  if (!floorsText) {
    std::cerr << "layering-check: cannot read " << floorsFile.string() << "\n";
    return unusable;
  }
  const FloorTable::Parsed floors = FloorTable::parse(*floorsText);
  for (const std::string& error : floors.errors)
    std::cerr << FloorTable::path << ": " << error << "\n";
  // Stops before the tree is judged, since a faulty text leaves an empty table, against which each
  // folder of Tovabrook/ would be a breach.
  if (!floors.errors.empty()) return unusable;
  // filesUnder gives an empty list for a missing folder. Without this test Qt's headers would
  // resolve as unknown, and the Qt rules would pass everything.
  if (!std::filesystem::is_directory(qtRoot)) {
    std::cerr << "layering-check: no Qt include folder at " << qtRoot.string() << "\n";
    return unusable;
  }

  const std::vector<Breach> breaches = TreeCheck::run(
      SourceTree::read(repository), QtHeaders(FileListing::filesUnder(qtRoot)), floors.table);
  // Breaches go to standard output; reasons the check could not run go to standard error.
  for (const Breach& breach : breaches) std::cout << breach.describe() << "\n";
  if (breaches.empty()) return clean;
  std::cout << breaches.size() << (breaches.size() == 1 ? " breach" : " breaches")
            << " of the layering\n";
  return breached;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layering-check REPOSITORY QT_INCLUDE_ROOT\n";
    return unusable;
  }
  // A file or folder that cannot be read throws out of SourceTree::read and ends here as
  // `unusable`, not as a breach.
  try {
    return check(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "layering-check: " << error.what() << "\n";
    return unusable;
  }
}
