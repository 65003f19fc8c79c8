/*
 * Offers one button that starts a chain of answers: confirm, remove, report, quit. A refusal ends
 * the chain before anything is removed. The nested handlers hold the model by reference and their
 * own copies of `quit`, so the model must outlive an open question, while the section need not.
 */
#include "SettingsWindow/EraseSection.h"

#include <optional>
#include <string>
#include <utility>

#include <QPushButton>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Prompts/Prompts.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/PaneParts.h"
#include "Style/ThemeFont.h"

using PaneParts::text;

namespace {

constexpr int eraseSpacing = 4;

// Destructive: the label in the error colour.
QPushButton* destructiveButton(const QString& title, AppTheme theme) {
  QPushButton* button = PaneParts::button(title, TextStyle::body);
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, ErrorLine::colour(theme));
  button->setPalette(palette);
  return button;
}

}  // namespace

EraseSection::EraseSection(AppModel& model, std::function<void()> quit, QWidget* parent)
    : FormSection(nullptr, parent),
      erase_(destructiveButton(text(L10n::tr("모두 지우고 나가기…")), model.settings().theme())) {
  addRow(PaneParts::stack(
      {erase_, PaneParts::caption(text(L10n::tr("토바브룩을 그만 쓸 때 눌러요. 훅, 로그인 항목, "
                                                "토바브룩 폴더, 설정을 한 번에 치워요.")))},
      eraseSpacing));
  // The section may be gone by the time an answer comes; the steps need only the model.
  connect(erase_, &QAbstractButton::clicked, this, [&model, quit = std::move(quit)] {
    Prompts::confirmRemoveEverything(model.alerts(), [&model, quit](bool confirmed) {
      if (!confirmed) return;
      const std::optional<std::string> error = model.removeEverything();
      // Only whether it failed travels on, since `error` is a local that may be gone when the
      // report is dismissed. None gives failed = false and quits; a text keeps the app open.
      Prompts::showRemoveResult(model.alerts(), error, [quit, failed = error.has_value()] {
        if (!failed) quit();
      });
    });
  });
}
