/*
 * Offers three choosers and keeps them in step with AppSettings. A user's pick is turned from its
 * index into a value and stored; the settings' change signals lead to follow, which sets all three
 * choosers and the Codex group's visibility again. Each chooser's items are added in the order of
 * its list, terminals_, claudeOpeners or codexOpeners, so an index means the same in both.
 */
#include "SettingsWindow/OpenersSection.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QComboBox>
#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/PaneParts.h"
#include "Style/SettingRow.h"
#include "Style/ThemeFont.h"

using PaneParts::text;

namespace {

// The default terminal leaves the switch by break, so it shares the final return with a value that
// matches no case.
QString terminalTitle(TerminalApp app) {
  switch (app) {
    case TerminalApp::iterm:
      return "iTerm2";
    case TerminalApp::warp:
      return "Warp";
    case TerminalApp::terminal:
      break;
  }
  return text(L10n::tr("기본 터미널"));
}

// The order here is the order on screen and the meaning of the chooser's index. Titles are
// untranslated keys, passed through L10n::tr when the items are added.
constexpr std::array claudeOpeners{std::pair{SessionOpener::app, "Claude 앱"},
                                   std::pair{SessionOpener::terminal, "터미널"},
                                   std::pair{SessionOpener::web, "웹 브라우저"}};
constexpr std::array codexOpeners{std::pair{CodexOpener::app, "Codex 앱"},
                                  std::pair{CodexOpener::terminal, "터미널"}};

// Finds the chooser index of a stored value: CodexOpener::terminal is second in codexOpeners and
// gives 1. A value not in the list gives -1, which QComboBox takes as no selection. The type of
// value comes from the pairs and isn't deduced, so the argument converts to it.
template <typename Items>
int positionIn(const Items& items, decltype(items[0].first) value) {
  const auto at = std::find_if(items.begin(), items.end(),
                               [value](const auto& item) { return item.first == value; });
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

QComboBox* chooser(const QString& label) {
  auto* box = new QComboBox;
  box->setFont(textStyleFont(TextStyle::body));
  box->setAccessibleName(label);
  return box;
}

// The chooser beside its label over its caption.
QWidget* group(const QString& label, QComboBox* box, const QString& caption) {
  return PaneParts::stack(
      {new SettingRow(label, std::nullopt, std::nullopt, box), PaneParts::caption(caption)});
}

}  // namespace

// installed_ is declared before terminals_ and so is set first; the list has to be built from the
// member, because the parameter has been moved from by then. The list is made once and stays fixed
// for the section's life.
OpenersSection::OpenersSection(AppSettings& settings, AppTheme theme,
                               TerminalApps::InstalledTest installed, QWidget* parent)
    : FormSection(nullptr, parent),
      settings_(settings),
      installed_(std::move(installed)),
      terminals_(TerminalApps::available(installed_)),
      terminal_(chooser(text(L10n::tr("사용할 터미널")))),
      claude_(chooser(text(L10n::tr("Claude 세션 열 곳")))),
      codex_(chooser(text(L10n::tr("Codex 세션 열 곳")))) {
  for (const TerminalApp app : terminals_) terminal_->addItem(terminalTitle(app));
  for (const auto& [opener, title] : claudeOpeners) claude_->addItem(text(L10n::tr(title)));
  for (const auto& [opener, title] : codexOpeners) codex_->addItem(text(L10n::tr(title)));

  addRow(group(terminal_->accessibleName(), terminal_,
               text(L10n::tr("세션을 터미널에서 열 때 쓸 앱이에요. 이 맥에 설치된 앱만 보여요. "
                             "실행 중인 세션을 누르면 그 세션의 탭을 찾아 앞으로 가져와요."))));
  addRow(group(claude_->accessibleName(), claude_,
               PaneParts::voiced(
                   theme, "Claude 친구를 누르면 여기서 열어요. Claude 앱이 없으면 터미널로 열어요.",
                   "Claude 세션을 누르면 여기서 열어요. Claude 앱이 없으면 터미널로 열어요.")));
  codexGroup_ = addRow(group(
      codex_->accessibleName(), codex_,
      PaneParts::voiced(
          theme, "Codex 친구를 누르면 여기서 열어요. 터미널에서 시작한 친구는 터미널에서 열려요.",
          "Codex 세션을 누르면 여기서 열어요. 터미널에서 시작한 세션은 터미널에서 열려요.")));

  // activated is emitted for the user's choice only, not for setCurrentIndex, and its index points
  // into terminals_.
  connect(terminal_, &QComboBox::activated, this, [this](int index) {
    settings_.setTerminalApp(terminals_[static_cast<std::size_t>(index)]);
  });
  connect(claude_, &QComboBox::activated, this, [this](int index) {
    settings_.setOpenSessionsIn(claudeOpeners[static_cast<std::size_t>(index)].first);
  });
  connect(codex_, &QComboBox::activated, this, [this](int index) {
    settings_.setCodexOpenIn(codexOpeners[static_cast<std::size_t>(index)].first);
  });
  // Runs after the rows are added because follow uses codexGroup_, which has no value until then.
  follow();
  for (const auto changed :
       {&AppSettings::terminalAppChanged, &AppSettings::openSessionsInChanged,
        &AppSettings::codexOpenInChanged, &AppSettings::showCodexSessionsChanged})
    connect(&settings_, changed, this, &OpenersSection::follow);
}

// Reads every setting again whichever signal came, so one slot serves all four.
void OpenersSection::follow() {
  const QSignalBlocker quietTerminal(terminal_), quietClaude(claude_), quietCodex(codex_);
  const TerminalApp shown = TerminalApps::resolved(settings_.terminalApp(), installed_);
  const auto at = std::find(terminals_.begin(), terminals_.end(), shown);
  // Falls back to the first item when the resolved app isn't in the list made at construction.
  terminal_->setCurrentIndex(at == terminals_.end() ? 0
                                                    : static_cast<int>(at - terminals_.begin()));
  claude_->setCurrentIndex(positionIn(claudeOpeners, settings_.openSessionsIn()));
  codex_->setCurrentIndex(positionIn(codexOpeners, settings_.codexOpenIn()));
  codexGroup_->setVisible(settings_.showCodexSessions());
}
