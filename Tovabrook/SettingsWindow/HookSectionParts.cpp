/*
 * Builds the shared caption and button line as parentless widgets, which the caller places.
 */
#include "SettingsWindow/HookSectionParts.h"

#include <QAbstractButton>
#include <QHBoxLayout>

#include "L10n/L10n.h"
#include "SettingsWindow/PaneParts.h"

namespace HookSectionParts {

QWidget* footer() {
  return PaneParts::caption(PaneParts::text(
      L10n::tr("승인을 기다리는 순간을 바로 알 수 있어요. 대화 내용은 받지 않아요.")));
}

QWidget* row(QAbstractButton* install, QAbstractButton* uninstall) {
  auto* holder = new QWidget;
  auto* line = new QHBoxLayout(holder);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(install, 0, Qt::AlignVCenter);
  line->addWidget(uninstall, 0, Qt::AlignVCenter);
  // The stretch takes the spare width, so the buttons stay together at the leading edge.
  line->addStretch(1);
  return holder;
}

}  // namespace HookSectionParts
