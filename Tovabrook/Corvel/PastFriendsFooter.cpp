/*
 * Keeps one button in step with the store and the look. A theme change runs rebuild, which
 * replaces the button and ends in follow to fill in its title and enabled state; a change in the
 * past friends needs follow alone.
 */
#include "Corvel/PastFriendsFooter.h"

#include <QAbstractButton>
#include <QHBoxLayout>

#include "Model/AppModel.h"
#include "Style/ThemedButton.h"

std::string PastFriendsFooter::title(std::int64_t count, AppTheme theme,
                                     const Localizer& localizer) {
  // A count of zero takes a title without a number, in either look.
  if (theme == AppTheme::serious)
    return count == 0 ? localizer.trc("serious", "목록에서 뺀 세션")
                      : localizer.trnc("serious", "목록에서 뺀 세션 %ld개", count);
  return count == 0 ? localizer.lookup("지난 친구들")
                    : localizer.trn("지난 친구들 %ld명 보기", count);
}

PastFriendsFooter::PastFriendsFooter(AppModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // Ties the footer's size to its layout's size hint, so it grows and shrinks with the title.
  row->setSizeConstraint(QLayout::SetFixedSize);
  // Needs the layout made above, as it adds the button to it.
  rebuild();
  connect(&model_, &AppModel::storePastFriendsChanged, this, &PastFriendsFooter::follow);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &PastFriendsFooter::rebuild);
}

// The look decides the kind of button, so a new look makes a new one.
void PastFriendsFooter::rebuild() {
  // Null on the first call, which delete accepts; later the deleted button also leaves the layout.
  delete button_;
  button_ = themedButton(model_.settings().theme(), {}, false, "clock.arrow.circlepath", this);
  button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(button_, &QAbstractButton::clicked, this, [this] { model_.openPastFriends(); });
  layout()->addWidget(button_);
  follow();
}

void PastFriendsFooter::follow() {
  const auto count = static_cast<std::int64_t>(model_.store().pastFriends.value().size());
  button_->setText(QString::fromStdString(title(count, model_.settings().theme())));
  button_->setEnabled(count > 0);
  button_->updateGeometry();
}
