#include "Hooks/CodexApprovalOpen.h"

#include "Terminal/TerminalScript.h"

CodexApprovalOpen CodexApprovalOpen::plan(bool appInstalled,
                                          const std::optional<std::string>& codexCommand) {
  if (appInstalled) return {Kind::url, "codex://settings"};
  // The terminal drops control characters from a command line, which would run another path.
  if (codexCommand && !TerminalScript::hasControlCharacters(*codexCommand))
    return {Kind::terminal, TerminalScript::shellQuote(*codexCommand)};
  return {};
}
