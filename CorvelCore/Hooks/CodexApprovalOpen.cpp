#include "Hooks/CodexApprovalOpen.h"

#include "Terminal/TerminalScript.h"

CodexApprovalOpen CodexApprovalOpen::plan(bool appInstalled,
                                          const std::optional<std::string>& codexCommand) {
  if (appInstalled) return {Kind::url, "codex://settings"};
  if (codexCommand) return {Kind::terminal, TerminalScript::shellQuote(*codexCommand)};
  return {};
}
