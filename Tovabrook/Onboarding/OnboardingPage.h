#pragma once

#include <QSize>
#include <QWidget>

#include "L10n/AppTheme.h"

class QVBoxLayout;

// The column an onboarding view stands in: a fixed width with the padding inside it, its rows
// leading-aligned one under another, as tall as its wrapped texts need. A change of theme
// restyles every text in it.
class OnboardingPage : public QWidget {
  Q_OBJECT

 public:
  OnboardingPage(int width, int padding, int spacing, QWidget* parent = nullptr);

  QVBoxLayout& stack() const { return *stack_; }
  // Restyles each OnboardingText inside.
  void setTheme(AppTheme theme);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  int width_;
  QVBoxLayout* stack_;
};
