#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QRectF>

#include "Corvel/PlainSegments.h"
#include "Corvel/ShelfFriend.h"
#include "Friends/Friend.h"
#include "Map/CorvelDrop.h"
#include "Map/OutShelf.h"

// Where everything of the band under the Corvel map stands, in its natural points: the out and
// past shelves with their friends, chip and button, and the strip preview row with its title,
// switch, caption and band of friends. Worked out afresh from the friends at each use.
struct UnderMapLayout {
  static constexpr double shelvesTop = 6;
  static constexpr double shelfHeight = 56;
  static constexpr double shelfGap = 8;
  static constexpr double headerHeight = 24;
  static constexpr double bandHeight = 38;
  // Shelves and their padding, then the preview's paddings, header, spacing and band.
  static constexpr double height = shelvesTop + shelfHeight + 5 + headerHeight + 4 + bandHeight + 8;
  static constexpr double bandPadding = 8;
  static constexpr double bandSpacing = 3;
  static constexpr double previewSide = 30;

  struct Inputs {
    double width = 778;
    std::vector<Friend> friends{};
    std::vector<Friend> pastFriends{};
    // The strip's lineup: the friends it shows and how many the waiting-only mode hides.
    std::vector<Friend> shown{};
    std::int64_t hidden = 0;
    bool waitingOnly = false;
    // How far the preview band is scrolled.
    double scroll = 0;
  };

  enum class Kind { outFriend, pastFriend, previewFriend, chip, allPast, segment, caption };

  struct Item {
    Kind kind;
    QRectF rect;
    std::optional<Friend> friendRecord{};
    int segment = 0;
    // Its tooltip and what assistive technology says of it.
    std::string tip{};
    std::string label{};
  };

  struct Shelf {
    QRectF box;
    std::string title;
    std::string hint;
    QRectF caption;
    // The empty text's place, when the shelf holds nobody.
    std::optional<QRectF> empty;
  };

  double width = 778;
  Shelf out;
  Shelf past;
  OutShelf outShelf;
  std::vector<Friend> newest;
  std::string allPastText;
  QRectF title;
  PlainSegments segments;
  QPointF switchTopLeft;
  QRectF caption;
  std::string captionLines[2];
  QRectF band;
  // The preview's friends side by side, from the band's left edge before scrolling.
  double bandContentWidth = 0;
  // Shelf friends, chip and button, then the switch's cells, the caption and the preview's
  // friends: the order in which assistive technology reads them.
  std::vector<Item> items;

  static UnderMapLayout of(const Inputs& inputs);

  static QFont captionFont(bool bold);
  static QFont titleFont();
  static QFont previewCaptionFont();
  static QFont chipFont();
  static QFont allPastFont();
  static std::string outShelfName();
  static std::string pastShelfName();
  static std::string emptyText();

  // How far the band can scroll.
  double maxScroll() const;
  // The item under a point; the preview's friends only inside the band.
  const Item* itemAt(QPointF point) const;
  // The place a drag at the point would drop on.
  std::optional<CorvelDrop> targetAt(QPointF point) const;
  const Item* find(Kind kind) const;
};
