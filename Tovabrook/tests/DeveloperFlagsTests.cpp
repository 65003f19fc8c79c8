/*
 * Checks how command-line arguments become a request for one of the developer renderers, or none,
 * in which case the app starts as usual. A table feeds whole argument lists to parse(), and
 * separate tests cover integer() and valueAfter(), which read a number and the word after a flag.
 * The last test passes a request through RendererSlots and expects the slot's status back.
 */
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/DeveloperFlags.h"
#include "App/RendererSlots.h"

namespace {

using namespace DeveloperFlags;
using Arguments = std::vector<std::string>;

// Worked out at run time, so the expected path is right from whichever folder the tests are
// started.
Path absolute(const char* path) { return std::filesystem::absolute(path); }

// One row of the table. An empty request means that the app starts. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct FlagCase {
  const char* name;
  Arguments arguments;
  std::optional<Request> request;
};

// The case's arguments, as a person would type them.
void PrintTo(const FlagCase& flagCase, std::ostream* out) {
  // GoogleTest finds PrintTo by the argument's type and uses it in failure messages; an empty list
  // gets words, as it would otherwise print nothing.
  if (flagCase.arguments.empty()) *out << "no arguments";
  for (std::size_t i = 0; i < flagCase.arguments.size(); ++i)
    *out << (i ? " " : "") << flagCase.arguments[i];
}

class DeveloperFlagsTable : public testing::TestWithParam<FlagCase> {};

TEST_P(DeveloperFlagsTable, TheFirstMatchingFlagDecides) {
  EXPECT_EQ(parse(GetParam().arguments), GetParam().request);
}

// The rows fix three rules. Precedence belongs to the flag, not its position: --app-icon wins
// although --legend is typed first. A path flag at the end is passed over, while --bench-overlay
// needs no value and falls back to 120 frames and medium. An unreadable option keeps its default,
// so --busy abc gives no number and --size huge gives medium.
INSTANTIATE_TEST_SUITE_P(
    Flags, DeveloperFlagsTable,
    testing::Values(
        FlagCase{"NothingStartsTheApp", {}, std::nullopt},
        FlagCase{"AppIconLastStartsTheApp", {"--app-icon"}, std::nullopt},
        FlagCase{"AppIcon", {"--app-icon", "/tmp/icons"}, AppIcon{"/tmp/icons"}},
        FlagCase{"RelativePathsAreFromTheCurrentFolder",
                 {"--legend", "legend.png"},
                 Legend{absolute("legend.png")}},
        FlagCase{"AppIconComesBeforeTheLegend",
                 {"--legend", "/l.png", "--app-icon", "/i"},
                 AppIcon{"/i"}},
        FlagCase{
            "AFlagWithoutPathIsPassedOver", {"--legend", "/l", "--contact-sheet"}, Legend{"/l"}},
        FlagCase{"MarketingSeriousIsThePlainLook",
                 {"--marketing", "/m", "--theme", "serious"},
                 Marketing{"/m", AppTheme::serious}},
        FlagCase{"MarketingThemeIsComparedExactly",
                 {"--marketing", "/m", "--theme", "Serious"},
                 Marketing{"/m", AppTheme::dessert}},
        FlagCase{
            "MarketingWithoutTheme", {"--marketing", "/m"}, Marketing{"/m", AppTheme::dessert}},
        FlagCase{"ContactSheet", {"--contact-sheet", "/c"}, ContactSheet{"/c"}},
        FlagCase{"CandidateSheet", {"--candidate-sheet", "/c"}, CandidateSheet{"/c"}},
        FlagCase{"BenchOverlayFollowedBySize",
                 {"--bench-overlay", "--size", "large"},
                 BenchOverlay{120, StripSize::large}},
        FlagCase{
            "BenchOverlayFrames", {"--bench-overlay", "40"}, BenchOverlay{40, StripSize::medium}},
        FlagCase{"BenchOverlayLastNeedsNoValue",
                 {"--bench-overlay"},
                 BenchOverlay{120, StripSize::medium}},
        FlagCase{"BenchOverlayUnknownSizeIsMedium",
                 {"--bench-overlay", "--size", "huge"},
                 BenchOverlay{120, StripSize::medium}},
        FlagCase{"BenchOverlaySmall",
                 {"--size", "small", "--bench-overlay", "7"},
                 BenchOverlay{7, StripSize::small}},
        FlagCase{
            "CorvelWindowDefaults", {"--corvel-window", "/w"}, CorvelWindow{"/w", false, 3, 14}},
        FlagCase{"CorvelWindowOptions",
                 {"--waiting", "--corvel-window", "/w", "--out", "-2", "--past", "+9"},
                 CorvelWindow{"/w", true, -2, 9}},
        FlagCase{"CorvelMapBusyNotANumber",
                 {"--corvel-map", "/m", "--busy", "abc"},
                 CorvelMap{"/m", 5, std::nullopt}},
        FlagCase{"CorvelMapBusy", {"--corvel-map", "/m", "--busy", "3"}, CorvelMap{"/m", 5, 3}},
        FlagCase{"CorvelMapRows",
                 {"--corvel-map", "/m", "--rows", "2"},
                 CorvelMap{"/m", 2, std::nullopt}},
        FlagCase{"UnknownArgumentsStartTheApp", {"--theme", "serious", "--size"}, std::nullopt}),
    [](const testing::TestParamInfo<FlagCase>& flagCase) {
      return std::string(flagCase.param.name);
    });

// The whole text must be a number: one stray character, a space or a second sign gives no value.
// The 64-bit limits themselves are read, and one step beyond either of them gives nothing instead
// of wrapping round.
TEST(DeveloperFlagsInteger, ReadsDecimalWithOptionalSignIn64Bits) {
  EXPECT_EQ(integer("+7"), 7);
  EXPECT_EQ(integer("-7"), -7);
  EXPECT_EQ(integer("0"), 0);
  EXPECT_EQ(integer("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(integer("-9223372036854775808"), INT64_MIN);
  for (const char* missing : {"", "7x", "x7", "9223372036854775808", "-9223372036854775809", "+",
                              "-", "+-7", "++7", " 7", "7 ", "0x10", "1e3", "3.0"})
    EXPECT_EQ(integer(missing), std::nullopt) << '"' << missing << '"';
}

// A later repeat of the flag is ignored, a longer word that merely starts with it does not match,
// and a flag in last place has no value.
TEST(DeveloperFlagsValueAfter, TakesTheArgumentAfterTheFirstExactMatch) {
  EXPECT_EQ(valueAfter("--rows", {"--rows", "1", "--rows", "2"}), "1");
  EXPECT_EQ(valueAfter("--rows", {"--rowsx", "1"}), std::nullopt);
  EXPECT_EQ(valueAfter("--rows", {"1", "--rows"}), std::nullopt);
}

TEST(RendererSlots, AFilledSlotGetsItsRequestAndGivesTheStatus) {
  RendererSlots renderers;
  // Empty until the slot runs, so the comparison at the end proves both that it was called and
  // that the request arrived unchanged.
  std::optional<CorvelMap> asked;
  renderers.corvelMap = [&](const CorvelMap& request) {
    asked = request;
    return 0;
  };
  EXPECT_EQ(renderers.run(CorvelMap{"/m", 5, 3}), 0);
  EXPECT_EQ(asked, (CorvelMap{"/m", 5, 3}));
}

}  // namespace
