#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <QLabel>
#include <QString>
#include <QWidget>

#include "L10n/AppTheme.h"
#include "SettingsWindow/HelpTopic.h"
#include "Style/ThemeFont.h"

class ErrorLine;
class QPushButton;
class SettingRow;
class SwitchButton;

// The small pieces the settings panes are made of, each new and unparented until placed.
namespace PaneParts {

inline constexpr int headerSpacing = 4;
inline constexpr int sectionHeaderSpacing = 2;
inline constexpr int stackSpacing = 2;
inline constexpr int buttonPadding = 8;

// A title with its help behind a question mark.
QWidget* header(const QString& title, HelpTopic topic, AppTheme theme);
// A title, with help when a topic is given, over a caption.
QWidget* sectionHeader(const QString& title, const QString& caption, std::optional<HelpTopic> topic,
                       AppTheme theme);
// A group's title alone.
QLabel* title(const QString& text);
// The small explanation under a control: caption style, secondary colour, wrapped.
QLabel* caption(const QString& text);
// A longer note in the callout style and the secondary colour, wrapped.
QLabel* note(const QString& text);
// The warning triangle and the message in the look's error colour.
ErrorLine* errorText(const QString& message, AppTheme theme);

// The widgets one under another, leading-aligned, `spacing` apart.
QWidget* stack(std::initializer_list<QWidget*> widgets, int spacing = stackSpacing);

// A push button of the panes, sized to its title with room on both sides.
QPushButton* button(const QString& title, TextStyle style);

// A setting whose control is a switch on the right.
SettingRow* switchRow(const QString& title, const std::optional<QString>& help = std::nullopt);
SwitchButton* switchOf(const SettingRow& row);

// The process-wide localizer's text, for widgets.
QString text(const std::string& localized);
// SettingsCopy::voiced, for widgets.
QString voiced(AppTheme theme, const char* dessert, const char* serious);

}  // namespace PaneParts
