/*
 * Makes the panes' labels, buttons, rows and stacks with one set of fonts, colours and spacings.
 * The larger pieces are put together from the smaller: sectionHeader stacks a titled line over a
 * caption, and caption and note are the same wrapped label in two text styles. Results come back
 * without a parent, so the caller has to place them in a layout or give them one.
 */
#include "SettingsWindow/PaneParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/SettingsCopy.h"
#include "Style/HelpButton.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace PaneParts {
namespace {

// Wrapped within the width it is given, never widening the pane.
QLabel* wrapped(const QString& text, TextStyle style) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(textStyleFont(style));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, secondaryForeground());
  label->setPalette(palette);
  // Ignored drops the text's own width from the layout's sums, so a long text can't push the pane
  // wider. A new policy starts with height-for-width off; it is turned on so that the label gets
  // taller as its text wraps.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  label->setSizePolicy(policy);
  return label;
}

// The parameter text hides the function of that name, hence the qualified PaneParts::text below.
// Without a topic no help button is made.
QWidget* titled(const QString& text, std::optional<HelpTopic> topic, AppTheme theme) {
  auto* line = new QWidget;
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(headerSpacing);
  row->addWidget(title(text), 0, Qt::AlignVCenter);
  if (topic)
    row->addWidget(new HelpButton(PaneParts::text(SettingsCopy::help(*topic, theme))), 0,
                   Qt::AlignVCenter);
  // Keeps the title and its question mark together at the leading edge.
  row->addStretch(1);
  return line;
}

}  // namespace

QWidget* header(const QString& title, HelpTopic topic, AppTheme theme) {
  return titled(title, topic, theme);
}

QWidget* sectionHeader(const QString& title, const QString& caption, std::optional<HelpTopic> topic,
                       AppTheme theme) {
  return stack({titled(title, topic, theme), PaneParts::caption(caption)}, sectionHeaderSpacing);
}

QLabel* title(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setFont(textStyleFont(TextStyle::body, ArtFonts::Weight::semibold));
  return label;
}

QLabel* caption(const QString& text) { return wrapped(text, TextStyle::caption); }

QLabel* note(const QString& text) { return wrapped(text, TextStyle::callout); }

ErrorLine* errorText(const QString& message, AppTheme theme) {
  return new ErrorLine(message, theme);
}

// The layout makes each widget a child of the holder, so deleting the holder deletes them too.
QWidget* stack(std::initializer_list<QWidget*> widgets, int spacing) {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  for (QWidget* widget : widgets) column->addWidget(widget);
  return holder;
}

QPushButton* button(const QString& title, TextStyle style) {
  auto* made = new QPushButton(title);
  made->setFont(textStyleFont(style));
  // An auto-default button in a dialog can be pressed by Enter; these answer only when used
  // themselves.
  made->setAutoDefault(false);
  made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Measured after the font is set, since the hint depends on it: a hint of 60 gives 60 + 2 * 8 =
  // 76. The minimum is taken once and isn't worked out again if the title changes later.
  made->setMinimumWidth(made->sizeHint().width() + 2 * buttonPadding);
  return made;
}

SettingRow* switchRow(const QString& title, const std::optional<QString>& help) {
  return new SettingRow(title, std::nullopt, help, new SwitchButton(title));
}

// The cast is unchecked, so the row must come from switchRow or otherwise hold a SwitchButton as
// its content.
SwitchButton* switchOf(const SettingRow& row) { return static_cast<SwitchButton*>(row.content()); }

QString text(const std::string& localized) { return QString::fromStdString(localized); }

QString voiced(AppTheme theme, const char* dessert, const char* serious) {
  return text(SettingsCopy::voiced(theme, dessert, serious));
}

}  // namespace PaneParts
