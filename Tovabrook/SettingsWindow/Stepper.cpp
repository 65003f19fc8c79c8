/*
 * Turns clicks into `stepped` signals carrying the next value, already clamped. A click leaves
 * `value_` alone: the owner has to store the step and hand it back through setValue before the
 * text and buttons move.
 */
#include "SettingsWindow/Stepper.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Style/ThemeFont.h"

namespace {

constexpr int buttonWidth = 26;
constexpr int buttonHeight = 22;
constexpr int textSpacing = 8;

QPushButton* stepButton(const QString& title, QWidget* parent) {
  auto* button = new QPushButton(title, parent);
  button->setFont(textStyleFont(TextStyle::body, ArtFonts::Weight::medium));
  button->setFixedSize(buttonWidth, buttonHeight);
  // Inside a dialog, an auto-default button could be pressed by the Enter key.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

std::int64_t Stepper::up(std::int64_t value, const Range& range) {
  // The step is taken first and clamped after. With {5, 240, 5}, 238 gives 243 and so 240, while
  // −20 gives −15 and so 5.
  return std::min(std::max(value + range.step, range.lower), range.upper);
}

std::int64_t Stepper::down(std::int64_t value, const Range& range) {
  // With {5, 240, 5}, 7 gives 2 and so 5, while 300 gives 295 and so 240.
  return std::max(std::min(value - range.step, range.upper), range.lower);
}

Stepper::Stepper(Range range, Text text, QWidget* parent)
    : QWidget(parent),
      range_(range),
      format_(std::move(text)),
      text_(new QLabel(this)),
      minus_(stepButton(QString::fromUtf8("\u2212"), this)),
      plus_(stepButton("+", this)) {
  text_->setTextFormat(Qt::PlainText);
  text_->setFont(textStyleFont(TextStyle::body));
  text_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(text_);
  row->addSpacing(textSpacing);
  row->addWidget(minus_);
  row->addWidget(plus_);
  connect(minus_, &QAbstractButton::clicked, this, [this] { emit stepped(down(value_, range_)); });
  connect(plus_, &QAbstractButton::clicked, this, [this] { emit stepped(up(value_, range_)); });
  // Shows the initial 0 until the owner calls setValue.
  present();
}

void Stepper::setValue(std::int64_t value) {
  value_ = value;
  present();
}

void Stepper::present() {
  text_->setText(format_(value_));
  minus_->setEnabled(canStepDown(value_, range_));
  plus_->setEnabled(canStepUp(value_, range_));
}
