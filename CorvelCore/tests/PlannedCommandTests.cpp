/*
 * Pins the value behaviour of PlannedCommand and ActionOutcome: the order and spelling of their
 * cases, equality, and typed access to the payload. Both types are built through named factories
 * and are equal only when case and payload agree. The tables are compared with allCases, so
 * adding, removing or reordering a case means changing the table as well.
 */
#include <gtest/gtest.h>

#include "ActionOutcomePrinter.h"
#include "Session/ActionOutcome.h"
#include "Session/PlannedCommand.h"

namespace {

using Kind = PlannedCommand::Kind;

TEST(PlannedCommand, TwelveCasesInOrderUnderTheirCaseNames) {
  const std::vector<std::pair<PlannedCommand, std::string_view>> cases = {
      {PlannedCommand::cli({"--resume", "s"}, "/w"), "cli"},
      {PlannedCommand::openURL("https://claude.ai/code/session_x"), "openURL"},
      {PlannedCommand::terminal("claude --resume 's'", "/w"), "terminal"},
      {PlannedCommand::unsupported("안 돼요"), "unsupported"},
      {PlannedCommand::activateApp({"com.microsoft.VSCode"}), "activateApp"},
      {PlannedCommand::signalTerminate(42, 1700000000.25), "signalTerminate"},
      {PlannedCommand::stopElsewhere("앱에서 멈춰 주세요"), "stopElsewhere"},
      {PlannedCommand::focusTerminal(42), "focusTerminal"},
      {PlannedCommand::resumeForWeb({"--bg"}, "/w"), "resumeForWeb"},
      {PlannedCommand::hide(), "hide"},
      {PlannedCommand::alreadyRunning(), "alreadyRunning"},
      {PlannedCommand::corvelSleep(), "corvelSleep"},
  };
  // Must hold before the loop, which indexes allCases by the table's position and would otherwise
  // read past its end.
  ASSERT_EQ(cases.size(), allCases<Kind>().size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].first.kind(), allCases<Kind>()[i]);
    EXPECT_EQ(toString(cases[i].first.kind()), cases[i].second);
    // Names convert both ways, so the text of a kind can be turned back into the same kind.
    EXPECT_EQ(fromString<Kind>(cases[i].second), cases[i].first.kind());
    // Compares each command with the whole table, itself included. Entries 5 and 7 both carry pid
    // 42, for example, and still differ because their cases do.
    for (std::size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(cases[i].first == cases[j].first, i == j) << i << " vs " << j;
  }
}

TEST(PlannedCommand, EqualityComparesThePayload) {
  EXPECT_EQ(PlannedCommand::cli({"a", "b"}, "/w"), PlannedCommand::cli({"a", "b"}, "/w"));
  // The same arguments in another order make another command.
  EXPECT_NE(PlannedCommand::cli({"a", "b"}, "/w"), PlannedCommand::cli({"b", "a"}, "/w"));
  EXPECT_NE(PlannedCommand::cli({"a"}, "/w"), PlannedCommand::cli({"a"}, "/x"));
  EXPECT_NE(PlannedCommand::cli({"a"}, "/w"), PlannedCommand::resumeForWeb({"a"}, "/w"));
  EXPECT_NE(PlannedCommand::unsupported("m"), PlannedCommand::stopElsewhere("m"));
  // 1.5 and 1.25 have exact binary forms, so this compares the start times themselves and not a
  // rounding difference.
  EXPECT_NE(PlannedCommand::signalTerminate(7, 1.5), PlannedCommand::signalTerminate(7, 1.25));
  EXPECT_NE(PlannedCommand::signalTerminate(7, 1.5), PlannedCommand::signalTerminate(8, 1.5));
  EXPECT_NE(PlannedCommand::focusTerminal(7), PlannedCommand::focusTerminal(8));
}

// Links are compared as text, with no URL normalisation: a scheme in capitals or a trailing slash
// makes a different command.
TEST(PlannedCommand, LinksCompareAsWritten) {
  EXPECT_EQ(PlannedCommand::openURL("codex://threads/t-1"),
            PlannedCommand::openURL("codex://threads/t-1"));
  EXPECT_NE(PlannedCommand::openURL("codex://threads/t-1"),
            PlannedCommand::openURL("CODEX://threads/t-1"));
  EXPECT_NE(PlannedCommand::openURL("https://claude.ai/a"),
            PlannedCommand::openURL("https://claude.ai/a/"));
}

TEST(PlannedCommand, PayloadIsReadThroughItsCase) {
  const auto signal = PlannedCommand::signalTerminate(-3, 12.5);
  ASSERT_NE(signal.as<PlannedCommand::SignalTerminate>(), nullptr);
  EXPECT_EQ(signal.as<PlannedCommand::SignalTerminate>()->pid, -3);
  EXPECT_EQ(signal.as<PlannedCommand::SignalTerminate>()->start, 12.5);
  // Asking for a case the command does not hold gives a null pointer, so callers test the result
  // before reading a field.
  EXPECT_EQ(signal.as<PlannedCommand::FocusTerminal>(), nullptr);
}

TEST(ActionOutcome, FourCasesComparedByCaseAndPayload) {
  // failed and stopElsewhere carry the same message here, so the case alone has to tell them
  // apart.
  const std::vector<std::pair<ActionOutcome, std::string_view>> cases = {
      {ActionOutcome::ok(), "ok"},
      {ActionOutcome::failed("실패"), "failed"},
      {ActionOutcome::stopElsewhere("실패"), "stopElsewhere"},
      {ActionOutcome::ignoredBusy(), "ignoredBusy"},
  };
  ASSERT_EQ(cases.size(), allCases<ActionOutcome::Kind>().size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].first.kind(), allCases<ActionOutcome::Kind>()[i]);
    EXPECT_EQ(toString(cases[i].first.kind()), cases[i].second);
    for (std::size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(cases[i].first == cases[j].first, i == j) << i << " vs " << j;
  }
  // ok() without an argument equals ok with no id, while an id that is present makes a different
  // outcome.
  EXPECT_EQ(ActionOutcome::ok(), ActionOutcome::ok(std::nullopt));
  EXPECT_NE(ActionOutcome::ok(), ActionOutcome::ok("1a2b3c4d"));
  EXPECT_NE(ActionOutcome::ok("1a2b3c4d"), ActionOutcome::ok("1a2b3c4e"));
  EXPECT_NE(ActionOutcome::failed("a"), ActionOutcome::failed("b"));
  EXPECT_EQ(ActionOutcome::ok("1a2b3c4d").as<ActionOutcome::Ok>()->newShortId, "1a2b3c4d");
}

}  // namespace
