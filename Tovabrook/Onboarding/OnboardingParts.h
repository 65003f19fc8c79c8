#pragma once

#include <initializer_list>
#include <string>

class QBoxLayout;
class QPushButton;
class QWidget;

// The buttons of the onboarding views: the platform's own push buttons, which press on Return
// only through the view's keys, never as a dialog's automatic default.
namespace OnboardingParts {

QPushButton* button(const std::string& title);

// The widgets in a row after a flexible space, so that they sit at the trailing edge.
QBoxLayout* trailingRow(std::initializer_list<QWidget*> widgets);
// The widget at the leading edge of a row of its own.
QBoxLayout* leadingRow(QWidget* widget);

}  // namespace OnboardingParts
