/*
 * Lists a folder once and answers status questions through the descriptor which that listing left
 * open, until destruction passes it to closeFolder.
 */
#include "Files/ListedFolder.h"

#include <cerrno>

// folder_ must stay declared before listing_: its -1 is set first, and the listing then writes the
// descriptor over it.
ListedFolder::ListedFolder(FileSystem& files, const std::string& path)
    : files_(files), listing_(DirectoryListing::of(files, path, &folder_)) {}

ListedFolder::~ListedFolder() { files_.closeFolder(folder_); }

int ListedFolder::stat(const char* relative, struct stat* status) const {
  if (folder_ < 0) {
    errno = EBADF;
    return -1;
  }
  return files_.statAt(folder_, relative, status);
}
