/*
 * Supplies the version text and the user's text for a hook failure, chosen by the error type the
 * variant holds.
 */
#include "Model/AppModel.h"

#include <variant>

#include "BuildVersion.h"
#include "L10n/L10n.h"
#include "Model/AppVersion.h"

std::string AppModel::appVersion() { return AppVersion::shown(buildVersion); }

std::string AppModel::message(const HookFailure& failure, bool codex) {
  if (const auto* error = std::get_if<HookInstallerError>(&failure)) {
    // Tested before codex because this text names no settings file and serves both tools.
    if (error->kind == HookInstallerError::Kind::missingHookScript)
      return L10n::tr("앱 안에서 훅 스크립트를 찾지 못했어요. 앱을 다시 설치해 주세요.");
    return codex ? L10n::tr(
                       "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 "
                       "주세요. (%@)",
                       error->detail)
                 : L10n::tr(
                       "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 "
                       "확인해 주세요. (%@)",
                       error->detail);
  }
  // Relies on FileError being the only other type a failure can hold; std::get throws otherwise.
  return L10n::tr("훅을 바꾸지 못했어요: %@", std::get<FileError>(failure).description());
}
