/*
 * Tests translation where the Korean text is itself the key and an English table supplies
 * replacements. The shared `english` fixture feeds the tests of plain, contextual and counted
 * lookup, all of which fall back to the key when no entry matches. Further tests cover how a
 * language tag and a table loaded on demand decide between the two languages, what table files are
 * accepted, and that all threads get the same current instance.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "FileText.h"
#include "L10n/Localizer.h"
#include "TempDir.h"

namespace {

// Keys come in four forms: plain, "context|key", "key#one" for a count of one, and
// "context|key#one". Some entries are left out on purpose, such as a plain one for "진행 중" and a
// "#one" for "%ld분", because tests below rely on the gaps.
const Localizer english = Localizer::english({
    {"완료", "Done"},
    {"serious|진행 중", "In progress"},
    {"%ld개#one", "%ld item"},
    {"%ld개", "%ld items"},
    {"menu|%ld명#one", "%ld friend"},
    {"menu|%ld명", "%ld friends"},
    {"%ld명", "%ld people"},
    {"%ld분", "%ld min"},
    {"%ld개 중 %ld개를 허락했어요", "Approved %2$ld of %1$ld"},
    {"%@ 보내 줬어요", "Let %@ go"},
    {"100%%", "100%% done"},
});

TEST(Localizer, MadeKoreanOrEnglish) {
  EXPECT_TRUE(Localizer::korean().isKorean());
  EXPECT_TRUE(Localizer::korean().table.empty());
  EXPECT_FALSE(english.isKorean());
  EXPECT_EQ(english.language, Localizer::Language::english);
  EXPECT_TRUE(english.has("완료"));
  // The table holds this text only under the "serious" context, which does not count as a plain
  // entry.
  EXPECT_FALSE(english.has("진행 중"));
  EXPECT_EQ(toString(Localizer::Language::korean), "ko");
  EXPECT_EQ(fromString<Localizer::Language>("en"), Localizer::Language::english);
}

TEST(Localizer, LookupAndTr) {
  EXPECT_EQ(english.lookup("완료"), "Done");
  EXPECT_EQ(english.lookup("없는 말"), "없는 말");
  EXPECT_EQ(english.tr("완료"), "Done");
  EXPECT_EQ(english.tr("없는 말"), "없는 말");
  EXPECT_EQ(english.tr("%@ 보내 줬어요", "Puddy"), "Let Puddy go");
  EXPECT_EQ(english.tr("100%%"), "100%% done") << "no arguments, no formatting";
  // Arguments are passed in the order of the Korean key, total first. The English value picks them
  // by position, so 5, 3 comes out as "3 of 5".
  EXPECT_EQ(english.tr("%ld개 중 %ld개를 허락했어요", 5, 3), "Approved 3 of 5");

  const Localizer korean = Localizer::korean();
  EXPECT_EQ(korean.tr("%@ 보내 줬어요", "푸링을"), "푸링을 보내 줬어요");
  EXPECT_EQ(korean.tr("%ld개 중 %ld개를 허락했어요", 5, 3), "5개 중 3개를 허락했어요");
  // Holds the full English table under the Korean language, to show that the language decides and
  // not whether a table is present.
  const Localizer koreanWithTable{Localizer::Language::korean, english.table};
  EXPECT_EQ(koreanWithTable.lookup("완료"), "완료") << "Korean never reads the table";
}

TEST(Localizer, ContextLookupNeverFallsBackToThePlainEntry) {
  EXPECT_EQ(english.trc("serious", "완료"), "완료");
  EXPECT_EQ(english.trc("serious", "진행 중"), "In progress");
  // A plain entry "%ld min" exists, but under the unknown context "elapsed" it is passed over and
  // the key itself is formatted with 3.
  EXPECT_EQ(english.trc("elapsed", "%ld분", 3), "3분");
  // There is no entry for this key either, so it serves as its own format, here with a text and a
  // number taken from a vector.
  EXPECT_EQ(english.trcArgs("serious", "%@ · %@", std::vector<FormatArgument>{"a", 2}), "a · 2");
  EXPECT_EQ(Localizer::korean().trc("serious", "진행 중"), "진행 중");
  EXPECT_EQ(Localizer::korean().trc("elapsed", "%ld분", 3), "3분");
}

// A count of 1 tries the "#one" entry first and then the entry without it; 0 and 2 go straight to
// the latter. A context applies to both steps, so "menu" with 1 finds "menu|%ld명#one" and gives "1
// friend".
TEST(Localizer, CountedLookup) {
  struct Case {
    std::optional<std::string_view> context;
    std::string_view key;
    std::int64_t count;
    std::string want;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "%ld개", 1, "1 item"},
      {std::nullopt, "%ld개", 2, "2 items"},
      {std::nullopt, "%ld개", 0, "0 items"},
      {std::nullopt, "%ld분", 1, "1 min"},  // no #one entry: the plain one
      {std::nullopt, "%ld초", 1, "1초"},    // no entry: the key, still formatted
      {"menu", "%ld명", 1, "1 friend"},
      {"menu", "%ld명", 5, "5 friends"},
      {"meter", "%ld명", 5, "5명"},  // a context without entries skips the plain entry
  };
  for (const auto& [context, key, count, want] : cases)
    EXPECT_EQ(english.trnc(context, key, count), want) << key << " " << count;
  EXPECT_EQ(english.trn("%ld개", 1), "1 item");
  EXPECT_EQ(english.trn("%ld개", 2), "2 items");
  EXPECT_EQ(Localizer::korean().trn("%ld개", 1), "1개");
  EXPECT_EQ(Localizer::korean().trnc("menu", "%ld명", 4), "4명");
}

// The Korean particle depends on the last syllable: 푸링 ends in a consonant and takes 이, 도니 ends in
// a vowel and takes 를. In English the name comes back unchanged, even when it is written in
// Korean.
TEST(Localizer, ParticlesOnlyInKorean) {
  EXPECT_EQ(Localizer::korean().subject("푸링"), "푸링이");
  EXPECT_EQ(Localizer::korean().object("도니"), "도니를");
  EXPECT_EQ(english.subject("Puddy"), "Puddy");
  EXPECT_EQ(english.object("푸링"), "푸링");
}

// `reads` is how often the table callback may run: not at all for a Korean tag, once for any
// other. An empty table still gives English, while a table that could not be read gives Korean.
// French gets the English table too.
TEST(LocalizerChoice, KoreanWithoutReadingTheTableOtherwiseTheTableDecides) {
  const Localizer::Table table{{"완료", "Done"}};
  struct Case {
    std::string language;
    std::optional<Localizer::Table> table;
    Localizer want;
    int reads;
  };
  const std::vector<Case> cases = {
      {"ko-KR", table, Localizer::korean(), 0},
      {"ko_KR.UTF-8", table, Localizer::korean(), 0},
      {"ko", std::nullopt, Localizer::korean(), 0},
      {"en", table, Localizer::english(table), 1},
      {"en_US.UTF-8", table, Localizer::english(table), 1},
      {"fr", table, Localizer::english(table), 1},
      {"en", Localizer::Table{}, Localizer::english({}), 1},
      {"en", std::nullopt, Localizer::korean(), 1},
  };
  for (const auto& [language, readable, want, wantReads] : cases) {
    int reads = 0;
    const auto chosen = Localizer::choose(language, [&] {
      ++reads;
      return readable;
    });
    EXPECT_EQ(chosen, want) << language;
    EXPECT_EQ(reads, wantReads) << language;
  }
}

TEST(LocalizerChoice, ReadsTheTableFromTheFile) {
  TempDir folder;
  // Every call overwrites the same file, and parsing happens inside the callback, so each choice
  // sees only the contents just written.
  const auto chooseWith = [&](const std::string& contents) {
    writeFile(folder / "table.json", contents);
    return Localizer::choose("en", [&] { return Localizer::parseStrings(folder / "table.json"); });
  };
  EXPECT_EQ(chooseWith(R"({"완료":"Done"})"), Localizer::english({{"완료", "Done"}}));
  // A single value that is not a string rejects the whole table, so the valid "완료" entry is lost
  // as well and the choice falls to Korean.
  EXPECT_EQ(chooseWith(R"({"완료":"Done","개수":3})"), Localizer::korean());
}

// Nothing is salvaged from a partly valid file: null, nested objects, numbers, a top level that is
// not an object, truncated text and a byte that is not valid UTF-8 all yield no table. An empty
// object is valid and yields an empty table, which is a different result. Context and "#one" keys
// are kept as written.
TEST(LocalizerParseStrings, AnObjectOfStringsOrNothing) {
  TempDir folder;
  const std::vector<std::pair<std::string, std::optional<Localizer::Table>>> cases = {
      {R"({"완료":"Done","serious|완료":"Finished","%ld개#one":"%ld item"})",
       Localizer::Table{{"완료", "Done"}, {"serious|완료", "Finished"}, {"%ld개#one", "%ld item"}}},
      {"{}", Localizer::Table{}},
      {R"({"a":"b","c":null})", std::nullopt},
      {R"({"a":"b","c":{"d":"e"}})", std::nullopt},
      {R"({"a":1})", std::nullopt},
      {R"(["a","b"])", std::nullopt},
      {R"("a")", std::nullopt},
      {R"({"a":"b")", std::nullopt},
      {"", std::nullopt},
      {"{\"a\":\"\xff\"}", std::nullopt},
  };
  for (const auto& [contents, want] : cases) {
    writeFile(folder / "table.json", contents);
    EXPECT_EQ(Localizer::parseStrings(folder / "table.json"), want) << contents;
  }
  EXPECT_EQ(Localizer::parseStrings(folder / "missing.json"), std::nullopt);
  EXPECT_EQ(Localizer::parseStrings(folder.path().string()), std::nullopt) << "a folder";
}

TEST(LocalizerCurrent, OneLocalizerForEveryThread) {
  // Sized up front so the references handed to the threads stay valid. Each thread writes only its
  // own slot, so no lock is needed, and the joins come before any slot is read.
  std::vector<const Localizer*> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) threads.emplace_back([&slot] { slot = &Localizer::current(); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(std::set<const Localizer*>(seen.begin(), seen.end()).size(), 1u);
  EXPECT_EQ(seen.front(), &Localizer::current());
}

}  // namespace
