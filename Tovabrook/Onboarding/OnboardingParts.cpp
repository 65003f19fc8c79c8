/*
 * Makes the onboarding buttons and the rows that hold them. Buttons and rows come without a
 * parent, and get one when the row joins a widget's layout.
 */
#include "Onboarding/OnboardingParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

namespace OnboardingParts {

QPushButton* button(const std::string& title) {
  auto* made = new QPushButton(QString::fromStdString(title));
  made->setAutoDefault(false);
  return made;
}

QBoxLayout* trailingRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QWidget* widget : widgets) row->addWidget(widget);
  return row;
}

QBoxLayout* leadingRow(QWidget* widget) {
  auto* row = new QHBoxLayout;
  row->addWidget(widget);
  row->addStretch(1);
  return row;
}

}  // namespace OnboardingParts
