#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "Files/FileSystem.h"

// Whole-file and ranged reads and atomic writes over the file seam. Nothing here throws.
namespace Files {

inline constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

// The one way to open a file that another program or the user can put in place: read-only,
// non-blocking, so that a named pipe never stalls the open, and its kind checked on the open
// descriptor, so that nothing swapped in after a check is read. The descriptor, with the file's
// status in `status` when given, or -1 for anything but a regular file (errno EISDIR for a
// folder, EINVAL for any other kind) and for a failure. The caller closes it.
int openRegular(FileSystem& files, const std::string& path, struct stat* status = nullptr);

// The bytes of a regular file opened by openRegular, or nothing when it cannot be read or holds
// more than `maxBytes` (errno EFBIG). At most `maxBytes` + 1 bytes are read, so a huge file
// costs no more than the cap. The status of the open file goes to `status` when given.
std::optional<std::string> read(FileSystem& files, const std::string& path,
                                std::size_t maxBytes = unlimited, struct stat* status = nullptr);

// The bytes of an open file from its current position to its end, or nothing when a read fails
// or they exceed `maxBytes` (errno EFBIG).
std::optional<std::string> readToEnd(FileSystem& files, int fd, std::size_t maxBytes = unlimited);

// Up to `count` bytes of an open file from `offset` (fewer at its end), or nothing when a read
// fails.
std::optional<std::string> readAt(FileSystem& files, int fd, std::uint64_t offset,
                                  std::uint64_t count);

// Writes every byte to the open file, retrying interrupted writes.
bool writeAll(FileSystem& files, int fd, std::string_view bytes);

// Replaces the file in one step: a temporary file beside it, created with exactly the final
// mode (whatever the umask), written, synced and renamed over it. False, with the target
// untouched and errno kept, on any failure.
bool writeAtomically(FileSystem& files, const std::string& path, std::string_view bytes,
                     mode_t mode);

// The same for a file that must not exist yet: an existing one is never replaced (EEXIST).
bool writeNew(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode);

// rename(2) that never replaces `to`; where the file system cannot refuse replacement in the
// rename itself, a hard link then the removal of `from`.
int moveWithoutReplacing(FileSystem& files, const std::string& from, const std::string& to);

// Moves a damaged file out of the way as "<path>.corrupt-<seconds>", or the first free name
// after it with "-1", "-2", … appended, never replacing a file: damaged files are never
// deleted. True once it is moved or known to be absent; false, with errno kept, when it may
// still be there and so nothing must be written over it.
bool setAside(FileSystem& files, const std::string& path, long long seconds);

// False only when the system says there is no such file; an unknown answer counts as existing.
bool exists(FileSystem& files, const std::string& path);

// Creates the folder and its missing parents with `mode`; existing folders keep theirs.
bool createDirectories(FileSystem& files, const std::string& path, mode_t mode);

// Appends to the file, creating it with `mode` when missing; an existing file is never replaced.
bool append(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode);

// The size in bytes of what is at the path, or nothing when it cannot be stat'ed.
std::optional<std::int64_t> size(FileSystem& files, const std::string& path);

std::string parentPath(const std::string& path);

// `name` inside the folder `dir`.
std::string childPath(std::string_view dir, std::string_view name);

// The path with every link resolved; for a missing file, the deepest existing parent resolved
// and the rest kept as given.
std::string resolvedPath(FileSystem& files, const std::string& path);

// The text after the last "." of a file name; empty when there is none or the name only starts
// with it (".json" has no extension).
std::string_view pathExtension(std::string_view name);

}  // namespace Files
