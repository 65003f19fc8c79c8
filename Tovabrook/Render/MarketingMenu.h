#pragma once

#include <memory>

#include <QPainter>
#include <QSizeF>
#include <QWidget>

#include "Motion/ArtEnvironment.h"
#include "Time/Instant.h"

class AppModel;

// The tray panel's menu as a floating card: the real counts, friend list, waiting-only switches
// and commands of the model, whose buttons do nothing. Drawn off screen only.
class MarketingMenu {
 public:
  static constexpr double width = 320;

  MarketingMenu(AppModel& model, Instant now);

  // As wide as the card and as high as its content asks.
  QSizeF size() const;
  void paint(QPainter& painter, const ArtEnvironment& environment) const;

 private:
  std::shared_ptr<QWidget> content_;
};
