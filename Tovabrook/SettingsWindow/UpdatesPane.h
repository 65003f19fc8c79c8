#pragma once

#include <optional>

#include <QWidget>

#include "Update/UpdateInfo.h"

class AppModel;
class FormSection;
class QAbstractButton;
class QLabel;
class SettingsState;
class SwitchButton;
class UpdateOfferButton;

// The updates pane: the daily check's switch with what it sends, the offer of a newer version
// while the check is on, where the check stands with the button that runs one now, and this
// build's version. It follows the checker, the hourly loop's checks included.
class UpdatesPane : public QWidget {
  Q_OBJECT

 public:
  UpdatesPane(AppModel& model, SettingsState& state, QWidget* parent = nullptr);

  FormSection* section() const { return section_; }
  SwitchButton* checkSwitch() const { return check_; }
  // None in a build without an update host.
  QLabel* hostCaption() const { return hostCaption_; }
  // None while nothing is offered.
  UpdateOfferButton* offer() const { return offer_; }
  QLabel* status() const { return status_; }
  QAbstractButton* checkNowButton() const { return checkNow_; }
  // None in a build without a version.
  QLabel* version() const { return version_; }

 private:
  void follow();
  void followOffer();

  AppModel& model_;
  SettingsState& state_;
  FormSection* section_;
  SwitchButton* check_ = nullptr;
  QLabel* hostCaption_ = nullptr;
  QWidget* offerSlot_ = nullptr;
  UpdateOfferButton* offer_ = nullptr;
  std::optional<UpdateInfo> offered_;
  QLabel* status_ = nullptr;
  QAbstractButton* checkNow_ = nullptr;
  QLabel* version_ = nullptr;
};
