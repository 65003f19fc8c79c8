#pragma once

#include <string>

#include <sys/stat.h>

#include "Files/DirectoryListing.h"
#include "Files/FileSystem.h"

// A folder's listing, with the folder kept open while this lives so that the status of what is
// in it is asked of the folder itself: one step of path lookup instead of one for every folder
// on the way, and no system call more than the listing's own, whose close only comes later.
class ListedFolder {
 public:
  ListedFolder(FileSystem& files, const std::string& path);
  ~ListedFolder();
  ListedFolder(const ListedFolder&) = delete;
  ListedFolder& operator=(const ListedFolder&) = delete;

  const DirectoryListing& listing() const { return listing_; }

  // stat of a path below the folder, as stat(2) answers; fails with EBADF when it is not listed.
  int stat(const char* relative, struct stat* status) const;

 private:
  FileSystem& files_;
  int folder_ = -1;
  DirectoryListing listing_;
};
