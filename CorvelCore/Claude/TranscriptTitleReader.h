#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

#include "Claude/TranscriptTitles.h"
#include "Files/FileSystem.h"
#include "Files/FileTime.h"
#include "Time/Instant.h"

// Finds a session's transcript under Claude Code's projects folder and reads its titles cheaply:
// an unchanged file costs one stat, a grown one only its new bytes. Shared by the store's
// background work; one lock guards the tables for the whole of each call, reading included.
// What no call has asked about for `forgetAfter` is forgotten at the start of a pass.
class TranscriptTitleReader {
 public:
  // Every session the registry keeps is asked about at least at each look for deleted sessions
  // (CorvelStore::goneCheckInterval), so only what is left of sessions that went is this old.
  static constexpr double forgetAfter = 120;

  // What the store reads afresh from a transcript's end, and the largest growth it follows.
  static constexpr std::uint64_t storeTailBytes = 262'144;
  // Below this a transcript whose tail holds no title is read whole.
  static constexpr std::uint64_t storeFullScanLimit = 20'971'520;
  // The desktop app's release markers are tiny; a bigger one is not read.
  static constexpr std::size_t maxMarkerSize = 1'048'576;

  TranscriptTitleReader(std::string projectsDir, std::uint64_t tailBytes,
                        std::uint64_t fullScanLimit, std::function<Instant()> now,
                        FileSystem& files = FileSystem::system());

  // Where the transcript of a session in `cwd` is expected: every UTF-16 unit of the folder that
  // is no ASCII letter or digit becomes "-" in the project folder's name. Touches no file.
  static std::string transcriptURL(std::string_view projectsDir, std::string_view cwd,
                                   std::string_view sessionId);

  // The titles of the session's transcript, looked for elsewhere when it is not where expected;
  // nothing when there is no transcript or the folder or id is unusable.
  std::optional<TranscriptTitles> titles(std::string_view cwd, std::string_view sessionId);

  // Whether the transcript is anywhere under the projects folder. An unusable id counts as
  // existing, so that it never makes a session look deleted.
  bool transcriptExists(std::string_view cwd, std::string_view sessionId);

  // Whether the projects folder can be listed now; when not, a missing transcript proves nothing.
  bool isReadable() const;

  // Starts a refresh pass: sizeSeen tells only what the pass looked at, and the transcripts and
  // searches not asked about for `forgetAfter` are forgotten.
  void beginPass();
  // The size the transcript at `path` had when this pass last looked at it, so that another
  // reader of the same file needs no stat of its own; nothing when the pass did not look there
  // or did not find it.
  std::optional<std::uint64_t> sizeSeen(const std::string& path);

  // What it remembers: transcripts read, places found by a search, searches that failed.
  struct Remembered {
    std::size_t transcripts = 0;
    std::size_t found = 0;
    std::size_t missed = 0;

    bool operator==(const Remembered&) const = default;
  };
  Remembered remembered();

  // Whether the Claude desktop app deleted the session: its transcript is gone from the expected
  // place and the release marker beside it gives the reason "delete". Takes no lock.
  static bool deletedInApp(std::string_view projectsDir, std::string_view cwd,
                           std::string_view sessionId, FileSystem& files = FileSystem::system());

 private:
  struct Seen {
    FileTime mtime;
    std::uint64_t size = 0;
    // Just after the last line feed read; an unfinished last line is read once it ends.
    std::uint64_t consumed = 0;
    TranscriptTitles titles;
    Instant asked;
  };
  // Where a session's transcript was found away from where expected.
  struct Found {
    std::string path;
    Instant asked;
  };
  // When a search for a session's transcript last failed.
  struct Missed {
    Instant at;
    Instant asked;
  };
  struct FolderList {
    Instant at;
    std::vector<std::string> folders;
  };
  struct Scan {
    bool foundTitle = false;
    std::uint64_t consumed = 0;
  };

  // A transcript found, with the status its one stat of this call gave.
  struct Located {
    std::string path;
    struct stat status;
  };

  std::optional<Located> at(std::string path);
  std::optional<Located> locate(std::string expected, std::string_view sessionId);
  const std::vector<std::string>& projectFolders(Instant now);
  std::optional<TranscriptTitles> read(const std::string& path, const struct stat& status);
  Scan scan(int fd, std::uint64_t from, std::uint64_t size, bool dropFirstLine,
            TranscriptTitles& titles);

  std::string projectsDir_;
  std::uint64_t tailBytes_;
  std::uint64_t fullScanLimit_;
  std::function<Instant()> now_;
  FileSystem* files_;

  std::mutex mutex_;
  std::unordered_map<std::string, Seen> cache_;
  // By session id, found without a copy of the id.
  std::map<std::string, Found, std::less<>> found_;
  std::map<std::string, Missed, std::less<>> missed_;
  std::optional<FolderList> folderList_;
  // The size each path had when a pass last looked at it, and which pass that was.
  struct SizeSeen {
    std::uint64_t size = 0;
    std::uint64_t pass = 0;
  };
  std::unordered_map<std::string, SizeSeen> sizes_;
  std::uint64_t pass_ = 0;
};
