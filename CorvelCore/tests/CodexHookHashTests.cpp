/*
 * Checks the hash by which Codex identifies a hook handler. The handler is first turned into a
 * canonical JSON text with sorted keys and defaults filled in, that text is hashed with SHA-256,
 * and CodexHookHash::of does both for the handler at a given position in the hooks file. The exact
 * text matters, since one differing byte gives another hash. A handler that Codex would not run
 * yields nullopt instead of a hash.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Hooks/CodexHookHash.h"

namespace {

using nlohmann::json;

// A handler as the installer writes it, under a support folder with a space in its path.
const std::string ourCommand =
    "\"/home/tester/samples/work/home/Library/Application Support/Tovabrook/corvel-hook\" codex";
const json ourHandler = {{"type", "command"}, {"command", ourCommand}, {"timeout", 2}};

// Codex 0.177.4 wrote this hash for that handler under Stop.
const std::string workedExample =
    R"({"event_name":"stop","hooks":[{"async":false,"command":"\"/home/tester/samples/work/home/)"
    R"(Library/Application Support/Tovabrook/corvel-hook\" codex","timeout":2,"type":"command"}]})";
const std::string workedExampleHash =
    "sha256:ed8b2cb8a122ef475496e0854b5340f3155183b246e3affebf86a19149c26839";

// The smallest group that holds a handler. It has no matcher, so none can turn up in the canonical
// text.
json groupOf(const json& handler) { return {{"hooks", json::array({handler})}}; }

// Takes the steps one by one, the digest of the fixed text, the text made from the handler, then
// both by way of the lookup, so a failure shows which step broke.
TEST(CodexHookHash, TheWorkedExample) {
  EXPECT_EQ(CodexHookHash::digest(workedExample), workedExampleHash);
  EXPECT_EQ(CodexHookHash::canonicalForm("Stop", groupOf(ourHandler), ourHandler), workedExample);
  // The nesting that the lookup walks: hooks, the event name, a list of groups, and in each group
  // a list of handlers.
  const json root = {{"hooks", {{"Stop", json::array({groupOf(ourHandler)})}}}};
  EXPECT_EQ(CodexHookHash::of(root, "Stop", {0, 0}), workedExampleHash);
}

// Standard SHA-256 test inputs, which check the digest independently of anything Codex wrote.
TEST(CodexHookHash, DigestIsSha256InLowerCaseHex) {
  EXPECT_EQ(CodexHookHash::digest(""),
            "sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(CodexHookHash::digest("abc"),
            "sha256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CodexHookHash, CodexDefaultsAndMatchers) {
  // Starts from the least a handler needs, a type and a command, and lays the changes over it. A
  // member changed to null stays in the object as null, because update does not delete keys, so
  // the null cases really do hand over nulls.
  const auto with = [](json changes) {
    json handler = {{"type", "command"}, {"command", "c"}};
    // with({}) passes a null value, not an empty object, and update throws on a null.
    if (!changes.is_null()) handler.update(changes);
    return handler;
  };
  // Writes the expected text by hand, apart from the code under test. The matcher is given as
  // finished JSON: "" in its own quotes means an empty matcher that is present, while nullptr
  // leaves the key out.
  const auto form = [](const char* label, const char* handler, const char* matcher = nullptr) {
    std::string text = std::string(R"({"event_name":")") + label + R"(","hooks":[)" + handler + "]";
    if (matcher) text += std::string(R"(,"matcher":)") + matcher;
    return text + "}";
  };
  const json none = json::object();
  // Timeouts are filled in and bounded by event. Under Stop a missing one becomes 600 and 0
  // becomes 1, and under UserPromptSubmit 86400 stays as it is. SessionEnd defaults to 1, keeps 2
  // and cuts 10 to 3; Interrupt raises 0 to 1 and cuts 600 to 3. The unknown member extra is
  // dropped, and a null member counts as absent.
  const struct {
    const char* event;
    json group;
    json handler;
    // The whole canonical text, or nullopt where no hash may be given. A value of the wrong type,
    // such as the timeout "2", 2.5 or -1, refuses the handler and is not replaced by the default.
    // Notification and PreToolUse are refused for the event alone, as the same handler passes
    // under Stop.
    std::optional<std::string> form;
  } cases[] = {
      {"Stop", none, with({}),
       form("stop", R"({"async":false,"command":"c","timeout":600,"type":"command"})")},
      {"Stop", none, with({{"timeout", 0}}),
       form("stop", R"({"async":false,"command":"c","timeout":1,"type":"command"})")},
      {"UserPromptSubmit", none, with({{"timeout", 86400}, {"async", true}}),
       form("user_prompt_submit",
            R"({"async":true,"command":"c","timeout":86400,"type":"command"})")},
      {"SessionEnd", none, with({}),
       form("session_end", R"({"async":false,"command":"c","timeout":1,"type":"command"})")},
      {"SessionEnd", none, with({{"timeout", 2}}),
       form("session_end", R"({"async":false,"command":"c","timeout":2,"type":"command"})")},
      {"SessionEnd", none, with({{"timeout", 10}}),
       form("session_end", R"({"async":false,"command":"c","timeout":3,"type":"command"})")},
      {"Interrupt", none, with({{"timeout", 0}}),
       form("interrupt", R"({"async":false,"command":"c","timeout":1,"type":"command"})")},
      {"Interrupt", none, with({{"timeout", 600}}),
       form("interrupt", R"({"async":false,"command":"c","timeout":3,"type":"command"})")},
      {"Stop", none, with({{"statusMessage", "Saving"}, {"onFailure", "continue"}, {"extra", 1}}),
       form("stop",
            R"({"async":false,"command":"c","onFailure":"continue","statusMessage":"Saving",)"
            R"("timeout":600,"type":"command"})")},
      {"Stop", none, with({{"statusMessage", nullptr}, {"timeout", nullptr}}),
       form("stop", R"({"async":false,"command":"c","timeout":600,"type":"command"})")},
      // A matcher counts only where Codex filters by one.
      {"Stop",
       {{"matcher", ""}},
       with({}),
       form("stop", R"({"async":false,"command":"c","timeout":600,"type":"command"})")},
      {"UserPromptSubmit",
       {{"matcher", "*"}},
       with({}),
       form("user_prompt_submit",
            R"({"async":false,"command":"c","timeout":600,"type":"command"})")},
      {"PermissionRequest",
       {{"matcher", ""}},
       with({}),
       form("permission_request", R"({"async":false,"command":"c","timeout":600,"type":"command"})",
            R"("")")},
      {"PostToolUse",
       {{"matcher", "shell|apply_patch"}},
       with({}),
       form("post_tool_use", R"({"async":false,"command":"c","timeout":600,"type":"command"})",
            R"("shell|apply_patch")")},
      {"SessionStart",
       {{"matcher", "startup"}},
       with({}),
       form("session_start", R"({"async":false,"command":"c","timeout":600,"type":"command"})",
            R"("startup")")},
      {"SessionEnd",
       {{"matcher", nullptr}},
       with({}),
       form("session_end", R"({"async":false,"command":"c","timeout":1,"type":"command"})")},
      // What Codex would not run as a command handler has no hash.
      {"Notification", none, with({}), std::nullopt},
      {"PreToolUse", none, with({}), std::nullopt},
      {"Stop", none, with({{"type", "prompt"}}), std::nullopt},
      {"Stop", none, json{{"command", "c"}}, std::nullopt},
      {"Stop", none, with({{"command", 7}}), std::nullopt},
      {"Stop", none, with({{"timeout", "2"}}), std::nullopt},
      {"Stop", none, with({{"timeout", -1}}), std::nullopt},
      {"Stop", none, with({{"timeout", 2.5}}), std::nullopt},
      {"Stop", none, with({{"async", "yes"}}), std::nullopt},
      {"Stop", none, with({{"statusMessage", 1}}), std::nullopt},
      {"PermissionRequest", {{"matcher", 1}}, with({}), std::nullopt},
      {"Stop", none, json::array(), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodexHookHash::canonicalForm(c.event, c.group, c.handler), c.form)
        << c.event << " " << c.group.dump() << " " << c.handler.dump();
}

TEST(CodexHookHash, OnlyQuotesBackslashesAndControlCharactersAreEscaped) {
  std::string command;
  // Includes the NUL character, so the command must be carried by its length and not as a C
  // string.
  for (char c = 0; c < 0x20; ++c) command += c;
  command += "\x7f\"\\/ é한😀";
  const json handler = {{"type", "command"}, {"command", command}, {"timeout", 2}};
  const std::string escaped =
      R"(\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
      R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d)"
      R"(\u001e\u001f)"
      "\x7f\\\"\\\\/ é한😀";
  EXPECT_EQ(CodexHookHash::canonicalForm("Stop", json::object(), handler),
            R"({"event_name":"stop","hooks":[{"async":false,"command":")" + escaped +
                R"(","timeout":2,"type":"command"}]})");

  // Members of a nested value are sorted too.
  const json nested = {{"type", "command"}, {"command", "c"}, {"onFailure", {{"z", 1}, {"a", 2}}}};
  EXPECT_EQ(CodexHookHash::canonicalForm("Stop", json::object(), nested),
            R"({"event_name":"stop","hooks":[{"async":false,"command":"c",)"
            R"("onFailure":{"a":2,"z":1},"timeout":600,"type":"command"}]})");
}

TEST(CodexHookHash, OfFindsTheHandlerAtItsPosition) {
  const json other = {{"type", "command"}, {"command", "other"}};
  // Group 0 holds one handler and group 1 holds two, with ours last, so only the position {1, 1},
  // group first and handler second, leads to it.
  const json root = {
      {"hooks",
       {{"Stop", json::array({groupOf(other), {{"hooks", json::array({other, ourHandler})}}})}}}};
  EXPECT_EQ(CodexHookHash::of(root, "Stop", {1, 1}), workedExampleHash);
  EXPECT_NE(CodexHookHash::of(root, "Stop", {0, 0}), workedExampleHash);
  // In turn: a group past the end, a handler past the end of group 0, and a handler past the end
  // of group 1.
  for (const HookPosition missing : {HookPosition{2, 0}, HookPosition{0, 1}, HookPosition{1, 2}})
    EXPECT_FALSE(CodexHookHash::of(root, "Stop", missing));
  EXPECT_FALSE(CodexHookHash::of(root, "SessionStart", {0, 0}));
  // From here on the file has the wrong shape at one level or another: the event is a string,
  // hooks is a list, hooks is absent, and a group's own hooks is a string. Each must give no hash
  // rather than throw.
  EXPECT_FALSE(CodexHookHash::of({{"hooks", {{"Stop", "x"}}}}, "Stop", {0, 0}));
  EXPECT_FALSE(CodexHookHash::of({{"hooks", json::array()}}, "Stop", {0, 0}));
  EXPECT_FALSE(CodexHookHash::of(json::object(), "Stop", {0, 0}));
  EXPECT_FALSE(CodexHookHash::of({{"hooks", {{"Stop", {{{"hooks", "x"}}}}}}}, "Stop", {0, 0}));
}

}  // namespace
