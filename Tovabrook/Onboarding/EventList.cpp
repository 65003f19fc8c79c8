/*
 * Stacks a title and one text row per event, and paints the rounded box behind them. The rows are
 * made once, in the constructor, so another set of events takes a new list. A change of theme goes
 * to the title, to each row and to the box.
 */
#include "Onboarding/EventList.h"

#include <QPainter>
#include <QVBoxLayout>

#include "Onboarding/OnboardingText.h"
#include "Style/BorderedRoundedRect.h"

EventList::EventList(const std::string& title, const std::vector<std::string>& events,
                     std::string_view symbol, OnboardingLook::Role role, AppTheme theme,
                     QWidget* parent)
    : QWidget(parent),
      theme_(theme),
      title_(
          new OnboardingText(QString::fromStdString(title), {12, ArtFonts::Weight::heavy}, theme)) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);
  stack->addWidget(title_);
  const OnboardingText::Style row{12, ArtFonts::Weight::medium, role, 0, true};
  for (const std::string& event : events) {
    rows_.push_back(new OnboardingText(QString::fromStdString(event), row, theme, symbol));
    stack->addWidget(rows_.back());
  }
}

void EventList::setTheme(AppTheme theme) {
  theme_ = theme;
  title_->setTheme(theme);
  for (OnboardingText* row : rows_) row->setTheme(theme);
  // The box's colours are looked up from theme_ while painting, so the box keeps its old look
  // until this repaint.
  update();
}

void EventList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintBorderedRoundedRect(painter, QRectF(rect()), cornerRadius, OnboardingLook::boxFill(theme_),
                           OnboardingLook::boxBorder(theme_), borderWidth);
}
