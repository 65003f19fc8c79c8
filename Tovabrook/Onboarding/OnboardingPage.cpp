/*
 * Holds a column at a fixed width and works out its height from how its rows wrap there.
 */
#include "Onboarding/OnboardingPage.h"

#include <QVBoxLayout>

#include "Onboarding/OnboardingText.h"

OnboardingPage::OnboardingPage(int width, int padding, int spacing, QWidget* parent)
    : QWidget(parent), width_(width), stack_(new QVBoxLayout(this)) {
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  stack_->setContentsMargins(padding, padding, padding, padding);
  stack_->setSpacing(spacing);
}

void OnboardingPage::setTheme(AppTheme theme) {
  for (OnboardingText* text : findChildren<OnboardingText*>()) text->setTheme(theme);
}

QSize OnboardingPage::sizeHint() const {
  const int height = heightForWidth(width_);
  // heightForWidth() gives -1 when no row's height depends on its width; the plain hint then
  // serves.
  return {width_, height > 0 ? height : QWidget::sizeHint().height()};
}
