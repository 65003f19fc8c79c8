/*
 * Builds a setting from nested layouts: a heading with the title and an optional help button, a
 * stretch, then the control, and an optional description under that line. The stretch takes the
 * spare width and so pushes the control to the right edge. The control becomes a child of this
 * widget when its line joins the outer layout.
 */
#include "Style/SettingRow.h"

#include <QBoxLayout>
#include <QLabel>

#include "Style/HelpButton.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace {

QLabel* plainLabel(const QString& text, TextStyle style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(textStyleFont(style));
  return label;
}

}  // namespace

SettingRow::SettingRow(const QString& title, const std::optional<QString>& description,
                       const std::optional<QString>& help, QWidget* content, QWidget* parent)
    : QWidget(parent), title_(plainLabel(title, TextStyle::body, this)), content_(content) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(spacing);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(titleSpacing);
  heading->addWidget(title_, 0, Qt::AlignVCenter);
  // Tests for presence, not content: an empty help text still gets a button.
  if (help) {
    help_ = new HelpButton(*help, this);
    heading->addWidget(help_, 0, Qt::AlignVCenter);
  }
  row->addLayout(heading);
  row->addStretch(1);
  // The control may be null; the line then ends with the stretch.
  if (content_) row->addWidget(content_, 0, Qt::AlignVCenter);
  stack->addLayout(row);

  if (description) {
    description_ = plainLabel(*description, TextStyle::caption, this);
    description_->setWordWrap(true);
    QPalette palette = description_->palette();
    palette.setColor(QPalette::WindowText, secondaryForeground());
    description_->setPalette(palette);
    // Its width comes from the row, never the other way round; its height follows the wrap.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    // A new policy starts without this flag, and the layout would then not ask how tall the
    // wrapped text is at a given width.
    policy.setHeightForWidth(true);
    description_->setSizePolicy(policy);
    stack->addWidget(description_);
  }
}
