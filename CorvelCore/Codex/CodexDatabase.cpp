/*
 * Opens a SQLite database read-only and hands it out as a connection that owns its handle. Opening
 * goes from plain file checks, through a URI built from the path, to the SQLite call, and a step
 * that fails ends it there. Whether a "-wal" file exists is looked up once, and that one answer
 * decides both which files are checked and which parameters the URI gets.
 */
#include "Codex/CodexDatabase.h"

#include <sqlite3.h>

#include "Codex/SQLiteStatement.h"
#include "Files/Files.h"

namespace {

bool exists(FileSystem& files, const std::string& path) {
  struct stat status {};
  return files.stat(path, &status) == 0;
}

bool isRegularFile(FileSystem& files, const std::string& path) {
  const int fd = Files::openRegular(files, path);
  if (fd < 0) return false;
  files.close(fd);
  return true;
}

// SQLite opens the database, and beside a write-ahead log also its shared-memory file, without
// O_NONBLOCK: a named pipe in either place would stall the pass for good.
bool openableBySQLite(FileSystem& files, const std::string& path, bool writeAheadLog) {
  if (!isRegularFile(files, path)) return false;
  const std::string sharedMemory = path + "-shm";
  // A shared-memory file that does not exist passes; one that does must be a regular file.
  return !writeAheadLog || !exists(files, sharedMemory) || isRegularFile(files, sharedMemory);
}

// Unreserved characters, sub-delimiters, ":" and "@": what may stand in a URL's path as it is.
bool allowedInPath(unsigned char byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
    return true;
  return std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(byte)) !=
         std::string_view::npos;
}

}  // namespace

CodexDatabase::Opening CodexDatabase::open(FileSystem& files, const std::string& path,
                                           int busyTimeoutMillis) {
  if (!exists(files, path)) return {Outcome::missing};
  const bool writeAheadLog = exists(files, path + "-wal");
  if (!openableBySQLite(files, path, writeAheadLog)) return {Outcome::failed};
  const auto location = uri(path, writeAheadLog);
  if (!location) return {Outcome::failed};
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(location->c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (result != SQLITE_OK || !handle) {
    // SQLite usually hands back a handle even when opening fails, and it must still be closed;
    // closing null does nothing.
    sqlite3_close_v2(handle);
    return {Outcome::failed};
  }
  // From here the object owns the handle, so leaving the function closes it unless it was moved
  // into the result.
  CodexDatabase database(handle);
  sqlite3_busy_timeout(handle, busyTimeoutMillis);
  return {Outcome::opened, std::move(database)};
}

std::optional<std::string> CodexDatabase::uri(std::string_view path, bool writeAheadLogExists) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  return "file:" + percentEncoded(path) + "?mode=ro" +
         (writeAheadLogExists ? "&readonly_shm=1" : "&immutable=1");
}

std::string CodexDatabase::percentEncoded(std::string_view path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(path.size());
  for (const char c : path) {
    // Where char is signed, a byte above 127 would be negative and give a wrong index into the
    // digits below.
    const auto byte = static_cast<unsigned char>(c);
    if (allowedInPath(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      // The high four bits come first, so a space, 0x20, becomes "%20".
      encoded += hex[byte >> 4];
      encoded += hex[byte & 0xF];
    }
  }
  return encoded;
}

CodexDatabase::CodexDatabase(CodexDatabase&& other) noexcept : handle_(other.handle_) {
  // The moved-from object keeps null, which its destructor may close without effect, so the
  // connection is closed once.
  other.handle_ = nullptr;
}

CodexDatabase::~CodexDatabase() { sqlite3_close_v2(handle_); }

std::optional<std::set<std::string>> CodexDatabase::threadColumns() const {
  auto statement = SQLiteStatement::prepare(handle_, "PRAGMA table_info(threads)");
  if (!statement) return std::nullopt;
  std::set<std::string> names;
  int result = SQLITE_ROW;
  while ((result = statement->step()) == SQLITE_ROW) {
    if (auto name = statement->text(1)) names.insert(std::move(*name));
  }
  if (result != SQLITE_DONE) return std::nullopt;
  return names;
}
