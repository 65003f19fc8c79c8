/*
 * Turns a raw folder listing into a sorted one with an outcome, reading errno straight after the
 * failed call, before anything else can overwrite it.
 */
#include "Files/DirectoryListing.h"

#include <algorithm>
#include <cerrno>

DirectoryListing DirectoryListing::of(FileSystem& files, const std::string& path) {
  return of(files, path, nullptr);
}

DirectoryListing DirectoryListing::of(FileSystem& files, const std::string& path, int* folder) {
  DirectoryListing listing;
  if (files.listDirectory(path, &listing.entries, folder) != 0) {
    listing.outcome = errno == ENOENT || errno == ENOTDIR ? Outcome::missing : Outcome::unlistable;
    return listing;
  }
  listing.outcome = Outcome::listed;
  // The file system returns entries in no useful order; sorting makes two listings of an unchanged
  // folder compare equal.
  std::sort(listing.entries.begin(), listing.entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return listing;
}
