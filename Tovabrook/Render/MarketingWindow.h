#pragma once

#include <memory>
#include <string>

#include <QPainter>
#include <QSizeF>
#include <QWidget>

#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"

class ArtEnvironmentHolder;

// A made-up window frame round real content: a title bar with the three lights, the title and,
// with a toolbar, two groups of symbol buttons that do nothing, over content cut at the
// window's rounded edges. Drawn off screen only.
class MarketingWindow {
 public:
  static constexpr double titleBarHeight = 50;

  // `content` is sized to the area under the title bar; a holder inside it takes the frozen time
  // of each paint.
  MarketingWindow(std::string title, QSizeF size, bool toolbar, std::unique_ptr<QWidget> content,
                  ArtEnvironmentHolder* holder = nullptr);

  // The title bar; its pieces are named "light", "title" and "group".
  SheetItem titleBar() const;

  QSizeF size() const { return size_; }
  void paint(QPainter& painter, const ArtEnvironment& environment) const;

 private:
  std::string title_;
  QSizeF size_;
  bool toolbar_;
  std::shared_ptr<QWidget> content_;
  ArtEnvironmentHolder* holder_;
};
