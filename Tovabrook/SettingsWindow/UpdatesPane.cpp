/*
 * Builds its rows once and afterwards only rereads state. The switch writes the setting and the
 * button starts a check, but neither touches the labels. Change signals from the settings, the
 * update relay and the settings state all end in follow(), which reads everything afresh, so their
 * order doesn't matter.
 */
#include "SettingsWindow/UpdatesPane.h"

#include <optional>
#include <string>

#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/PaneLayout.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindow/UpdateStatus.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"
#include "Style/Theme.h"
#include "Style/UpdateOfferButton.h"
#include "Update/UpdateCheck.h"

using PaneParts::text;

namespace {

void inSecondaryColour(QLabel& label) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, secondaryForeground());
  label.setPalette(palette);
}

}  // namespace

UpdatesPane::UpdatesPane(AppModel& model, SettingsState& state, QWidget* parent)
    : QWidget(parent), model_(model), state_(state), section_(new FormSection) {
  QVBoxLayout& column = PaneLayout::column(*this);
  column.addWidget(section_);
  column.addStretch(1);

  SettingRow* checkRow = PaneParts::switchRow(text(L10n::tr("하루 한 번 새 버전 확인")));
  check_ = PaneParts::switchOf(*checkRow);
  connect(check_, &QAbstractButton::toggled, this,
          [this](bool on) { model_.settings().setCheckForUpdates(on); });
  // Without a host name the switch stands alone in its row and hostCaption_ stays null.
  if (const std::optional<std::string> host = UpdateCheck::hostName()) {
    hostCaption_ = PaneParts::caption(
        text(L10n::tr("하루에 한 번 " + *host +
                      "에 새 버전을 물어봐요. 앱 버전만 보내고 세션 내용·이름·폴더는 보내지 "
                      "않아요. 설치는 직접 해요.")));
    section_->addRow(PaneParts::stack({checkRow, hostCaption_}));
  } else {
    section_->addRow(checkRow);
  }

  // The slot holds the offer's place between the switch and the status row, so followOffer() can
  // add and remove the button without knowing row positions.
  offerSlot_ = section_->addRow(new QWidget);
  auto* slotLayout = new QVBoxLayout(offerSlot_);
  slotLayout->setContentsMargins(0, 0, 0, 0);

  checkNow_ = PaneParts::button(text(L10n::tr("지금 확인")), TextStyle::body);
  auto* statusRow = new SettingRow({}, std::nullopt, std::nullopt, checkNow_);
  status_ = statusRow->title();
  inSecondaryColour(*status_);
  section_->addRow(statusRow);
  // The answer comes after a wait, into the state that outlives this pane.
  connect(checkNow_, &QAbstractButton::clicked, this, [this] {
    // The callback holds the state, not the pane: closing the pane during a check still keeps the
    // result, and if the state is gone the result is dropped.
    model_.updates().checkNow([state = QPointer<SettingsState>(&state_)](const auto& result) {
      if (state) state->setUpdateResult(result);
    });
  });

  if (const std::string version = AppModel::appVersion(); version != "dev") {
    version_ = PaneParts::note(text(L10n::tr("버전 %@", version)));
    inSecondaryColour(*version_);
    version_->setFont(textStyleFont(TextStyle::body));
    section_->addRow(version_);
  }

  // The signals report only later changes, so the first values are filled in by hand.
  follow();
  connect(&model_.updateRelay(), &UpdateRelay::changed, this, &UpdatesPane::follow);
  connect(&model_.settings(), &AppSettings::checkForUpdatesChanged, this, &UpdatesPane::follow);
  connect(&state_, &SettingsState::updateResultChanged, this, &UpdatesPane::follow);
}

void UpdatesPane::follow() {
  const UpdateChecker& checker = model_.updates();
  const bool enabled = model_.settings().checkForUpdates();
  {
    // Without the blocker, setChecked() would emit toggled and write the setting back while it is
    // merely being shown.
    const QSignalBlocker quiet(check_);
    check_->setChecked(enabled);
  }
  followOffer();
  status_->setText(text(UpdateStatus::text(checker.checking(), state_.updateResult(),
                                           checker.lastCheck(), L10n::current())));
  checkNow_->setEnabled(enabled && !checker.checking());
}

void UpdatesPane::followOffer() {
  const std::optional<UpdateInfo> info =
      model_.updates().offer(model_.settings().checkForUpdates());
  // An unchanged offer keeps its button. With no button yet the code goes on, so the first pass
  // hides the empty slot.
  if (offer_ && info == offered_) return;
  offered_ = info;
  // Deleting the old button also takes it out of the slot's layout, so at most one is there.
  delete offer_;
  offer_ = nullptr;
  if (info) {
    offer_ = new UpdateOfferButton(*info, [model = QPointer<AppModel>(&model_)] {
      if (model) model->openUpdatePage();
    });
    offerSlot_->layout()->addWidget(offer_);
  }
  offerSlot_->setVisible(info.has_value());
}
