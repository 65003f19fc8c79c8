#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Filters/WaitingFilter.h"
#include "L10n/AppTheme.h"
#include "Prompts/Alert.h"

class QWidget;

// The app's modal questions. Each builds its alert afresh from the caller's texts and the
// theme's wording, runs it through the runner and answers once, later, on the main thread.
namespace Prompts {

// The answer to the let-go question, in the order of its buttons.
enum class LetGoChoice { sleepAndLetGo, letGoOnly, cancel };

Alert codexStopAlert(std::string_view name, AppTheme theme);
Alert letGoAsleepAlert(std::string_view name, AppTheme theme);
Alert letGoAlert(std::string_view name, bool canSleep, const std::optional<std::string>& note,
                 AppTheme theme);
Alert stopElsewhereAlert(std::string_view message, bool canOpen);
Alert showAllAlert(const WaitingFilter::ShowAllPrompt& prompt);
Alert removeEverythingAlert();
// The report after erasing everything: success without an error, else the step's failure.
Alert removeResultAlert(const std::optional<std::string>& error);

// The choice at a button position of the let-go question; cancel for anything else.
LetGoChoice letGoChoice(bool canSleep, std::optional<std::size_t> button);

// True when the first button was pressed.
void confirmCodexStop(AlertRunner& runner, std::string_view name, AppTheme theme,
                      std::function<void(bool)> done);
void confirmLetGoAsleep(AlertRunner& runner, std::string_view name, AppTheme theme,
                        std::function<void(bool)> done);
void confirmLetGo(AlertRunner& runner, std::string_view name, bool canSleep,
                  const std::optional<std::string>& note, AppTheme theme,
                  std::function<void(LetGoChoice)> done);
// The same in both looks; true only when the session can be opened and the user chose to.
void showStopElsewhere(AlertRunner& runner, std::string_view message, AppTheme theme, bool canOpen,
                       std::function<void(bool)> done);

// True when the user chose to show every friend. With a parent the question holds only that
// window.
void confirmShowAll(AlertRunner& runner, const WaitingFilter::ShowAllPrompt& prompt,
                    std::function<void(bool)> done, QWidget* parent = nullptr);

// The same in both looks. True when the user chose to erase everything and quit.
void confirmRemoveEverything(AlertRunner& runner, std::function<void(bool)> done);
// `done` runs once the report is dismissed, whichever way.
void showRemoveResult(AlertRunner& runner, const std::optional<std::string>& error,
                      std::function<void()> done);

}  // namespace Prompts
