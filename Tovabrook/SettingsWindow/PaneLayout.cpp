/*
 * Sets a new vertical layout on the pane, which owns it and must not have one already.
 */
#include "SettingsWindow/PaneLayout.h"

#include <QVBoxLayout>

namespace PaneLayout {

QVBoxLayout& column(QWidget& pane) {
  auto* column = new QVBoxLayout(&pane);
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(sectionSpacing);
  return *column;
}

}  // namespace PaneLayout
