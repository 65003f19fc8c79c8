#pragma once

#include <functional>

#include <QAbstractButton>

#include "L10n/Localizer.h"
#include "Update/UpdateInfo.h"

class QLabel;

// The offer of a newer version: its version, and under it the release note in the user's
// language, at most two lines. The whole width takes the click.
class UpdateOfferButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int noteLines = 2;

  UpdateOfferButton(const UpdateInfo& info, std::function<void()> open,
                    const Localizer& localizer = Localizer::current(), QWidget* parent = nullptr);

  // The note for the localizer's language, "en" in English and "ko" otherwise.
  static std::optional<std::string> note(const UpdateInfo& info, const Localizer& localizer);

  QLabel* title() const { return title_; }
  QLabel* noteLabel() const { return note_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QLabel* note_ = nullptr;
};
