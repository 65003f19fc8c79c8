/*
 * Checks how session records become a list of folders: records are grouped by working folder,
 * counted as current or past, marked where hidden, and sorted, with scratch folders merged into
 * one entry. The last test compares FolderCatalogCache with a fresh FolderCatalog build while the
 * records and settings change under it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Visibility/FolderCatalog.h"
#include "Visibility/FolderCatalogCache.h"

namespace {

using Entries = std::map<std::string, SessionEntry>;

// Keys each record by its id; of two with the same id the first is kept. Moving the entry in the
// same call is fine because the pair builds its key before its value.
Entries entriesOf(std::vector<SessionEntry> list) {
  Entries entries;
  for (auto& entry : list) entries.emplace(entry.id, std::move(entry));
  return entries;
}

// Counts each let-go session, for tests where the past rule does not matter.
const FolderCatalog::CountsPast everyPast = [](const SessionEntry&) { return true; };

std::vector<std::string> paths(const std::vector<FolderSummary>& summaries) {
  std::vector<std::string> result;
  for (const auto& summary : summaries) result.push_back(summary.path);
  return result;
}

// By name "/s/scratch" would come before "/z/last", but the scratch entry goes last. Trailing
// slashes are dropped from the scratch folder and from a session's folder alike.
TEST(FolderCatalog, GroupsScratchSessionsIntoOneSummaryListedLast) {
  const auto entries = entriesOf({
      {.id = "a", .cwd = "/s/scratch/one"},
      {.id = "b", .cwd = "/s/scratch/two/deeper"},
      {.id = "c", .cwd = "/z/last"},
      {.id = "d", .cwd = "/a/first/"},
  });
  const auto summaries =
      FolderCatalog::summaries(entries, SessionVisibility{}, "/s/scratch/", everyPast);
  EXPECT_EQ(paths(summaries), (std::vector<std::string>{"/a/first", "/z/last", "/s/scratch"}));
  EXPECT_EQ(summaries.back(),
            (FolderSummary{.path = "/s/scratch", .isScratch = true, .sessions = 2}));
  EXPECT_FALSE(summaries.front().isScratch);
  EXPECT_EQ(summaries.back().name(), "scratch");
}

TEST(FolderCatalog, CountsLetGoSessionsThroughThePastRuleOnly) {
  const auto entries = entriesOf({
      {.id = "gone1", .cwd = "/w/old", .hidden = true},
      {.id = "gone2", .cwd = "/w/old", .hidden = true},
      {.id = "uncounted", .cwd = "/w/quiet", .hidden = true},
  });
  // The rule decides only the count, not the listing: "/w/quiet" still appears, with no past
  // sessions.
  const FolderCatalog::CountsPast countsPast = [](const SessionEntry& e) {
    return e.id != "uncounted";
  };
  const auto summaries =
      FolderCatalog::summaries(entries, SessionVisibility{}, std::nullopt, countsPast);
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0], (FolderSummary{.path = "/w/old", .pastCount = 2}));
  EXPECT_EQ(summaries[1], (FolderSummary{.path = "/w/quiet"}));
}

// Three records drop out for one reason each: one has moved on to another record, one has no
// folder, and one belongs to a provider that is not shown.
TEST(FolderCatalog, LeavesOutMovedEmptyAndUnshownRecordsButNotProjectSessions) {
  const auto entries = entriesOf({
      {.id = "moved", .cwd = "/w/moved", .movedTo = "next"},
      {.id = "nowhere", .cwd = ""},
      {.id = "codex:t", .cwd = "/w/codex", .provider = SessionProvider::codex},
      {.id = "project", .cwd = "/w/project"},
  });
  const SessionVisibility visibility{true, false, false, {}};
  const auto summaries = FolderCatalog::summaries(entries, visibility, std::nullopt, everyPast);
  EXPECT_EQ(summaries, (std::vector<FolderSummary>{{.path = "/w/project", .sessions = 1}}));
}

// "/empty" is listed although no session ran there, because it is on the hidden list. "/w/api" is
// not on that list but lies below "/w", so only parentHidden is set. "/w/api/sub" has both marks:
// it is listed itself, and "/w" counts as its hidden parent from two levels up.
TEST(FolderCatalog, ListsEveryHiddenFolderAndMarksThoseBelowAnother) {
  const auto entries = entriesOf({
      {.id = "a", .cwd = "/w/api/"},
      {.id = "b", .cwd = "/w/api/sub"},
  });
  const auto visibility = SessionVisibility::make(
      true, true, true, std::vector<std::string>{"/w", "/w/api/sub", "/empty"}, "/home/kim");
  const auto summaries = FolderCatalog::summaries(entries, visibility, std::nullopt, everyPast);
  EXPECT_EQ(summaries,
            (std::vector<FolderSummary>{
                {.path = "/empty", .hidden = true},
                {.path = "/w", .hidden = true},
                {.path = "/w/api", .sessions = 1, .parentHidden = true},
                {.path = "/w/api/sub", .sessions = 1, .hidden = true, .parentHidden = true},
            }));
}

// Plain byte order would give "Item 10", "alpha", "item 9". Ignoring case and comparing 9 with 10
// as numbers turns that round.
TEST(FolderCatalog, SortsFoldersInFileBrowserOrder) {
  const auto entries = entriesOf({
      {.id = "1", .cwd = "/p/Item 10"},
      {.id = "2", .cwd = "/p/item 9"},
      {.id = "3", .cwd = "/p/alpha"},
  });
  const auto summaries =
      FolderCatalog::summaries(entries, SessionVisibility{}, std::nullopt, everyPast);
  EXPECT_EQ(paths(summaries), (std::vector<std::string>{"/p/alpha", "/p/item 9", "/p/Item 10"}));
}

// The root has nothing after its slash, so it keeps the whole path instead of an empty name.
TEST(FolderSummary, NameIsTheLastComponent) {
  EXPECT_EQ((FolderSummary{.path = "/w/api"}).name(), "api");
  EXPECT_EQ((FolderSummary{.path = "/"}).name(), "/");
  EXPECT_EQ((FolderSummary{.path = "/top"}).name(), "top");
}

// Each change that shapes the summaries, made to the records of the last call: the cache must
// give what a fresh build gives, at once.
TEST(FolderCatalogCache, SeesEveryChangeThatShapesTheSummariesAtOnce) {
  auto entries = entriesOf({
      {.id = "a", .cwd = "/w/one"},
      {.id = "b", .cwd = "/w/two"},
      {.id = "c", .cwd = "/w/three", .hidden = true},
  });
  SessionVisibility visibility;
  std::optional<std::string> scratch;
  bool pastCounts = true;
  // Reads pastCounts by reference, so the rule's answers change while the function object stays
  // the same. The cache cannot rely on the function being the one it saw before.
  const FolderCatalog::CountsPast countsPast = [&](const SessionEntry&) { return pastCounts; };
  FolderCatalogCache cache;
  // The same cache serves each call and the changes add up, so each step is compared with a cache
  // filled just before that change.
  const auto agrees = [&](const char* after) {
    EXPECT_EQ(cache.summaries(entries, visibility, scratch, countsPast),
              FolderCatalog::summaries(entries, visibility, scratch, countsPast))
        << after;
  };
  agrees("the first call");
  agrees("nothing changed");
  entries.at("a").cwd = "/w/moved";
  agrees("a new folder");
  entries.at("b").hidden = true;
  agrees("a let-go");
  pastCounts = false;
  agrees("a past rule that no longer counts");
  entries.at("b").provider = SessionProvider::codex;
  visibility.showCodexSessions = false;
  agrees("a provider hidden");
  // Session "a" has already left "/w/one", so this folder can enter the list only through the
  // hidden set.
  visibility.hiddenFolders.insert("/w/one");
  agrees("a hidden folder");
  entries.at("c").movedTo = "a";
  agrees("a move");
  // The remaining session's folder now lies below the scratch folder, so its grouping changes
  // although no record did.
  scratch = "/w";
  agrees("a scratch folder");
  entries.erase("b");
  agrees("a record gone");
  entries.emplace("d", SessionEntry{.id = "d", .cwd = "/w/four"});
  agrees("a record added");
}

}  // namespace
