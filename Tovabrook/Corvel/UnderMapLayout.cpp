/*
 * Works out where everything under the map goes, from plain inputs and font metrics, so that hit
 * tests, drop targets and spoken items share one result. The layout is built downward: the two
 * shelves side by side, the preview's header with its switch and caption, then the band of
 * friends. What can be pressed or read is appended to one list in that order, and the lookups walk
 * it from the front, so the first match wins. Coordinates are unscaled, and the preview friends'
 * places already have the scroll taken off.
 */
#include "Corvel/UnderMapLayout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QString>

#include "L10n/L10n.h"
#include "L10n/Localizer.h"
#include "Map/PastShelf.h"
#include "Map/StripPreviewRow.h"
#include "Text/ArtFonts.h"

namespace {

constexpr double shelfPaddingAcross = 8;
constexpr double shelfPaddingDown = 3;
constexpr double itemSpacing = 2;
constexpr double rowHeight = 30;
constexpr QSizeF chipSize{30, 24};

double advance(const QFont& font, const std::string& text) {
  return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

// The caption line and the top of the item row of a shelf's box.
UnderMapLayout::Shelf shelfBox(QRectF box, std::string title, std::string hint, double& rowTop) {
  UnderMapLayout::Shelf shelf{box, std::move(title), std::move(hint), {}, std::nullopt};
  const double inner = box.width() - 2 * shelfPaddingAcross;
  shelf.caption = QRectF(box.left() + shelfPaddingAcross, box.top() + shelfPaddingDown, inner,
                         lineHeight(UnderMapLayout::captionFont(false)));
  // The item row starts 1 below the caption, so it moves down with a taller caption font. The
  // caller gets it back to place its items.
  rowTop = shelf.caption.bottom() + 1;
  return shelf;
}

// Centres a thing in the 30-high row: the chip, 24 high, sits 3 below the row's top.
QRectF inRow(double x, double rowTop, QSizeF size) {
  return {x, rowTop + (rowHeight - size.height()) / 2, size.width(), size.height()};
}

}  // namespace

QFont UnderMapLayout::captionFont(bool bold) {
  return ArtFonts::font(ArtFonts::Design::standard,
                        bold ? ArtFonts::Weight::bold : ArtFonts::Weight::regular, 10.5);
}

QFont UnderMapLayout::titleFont() {
  return ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, 13.5);
}

QFont UnderMapLayout::previewCaptionFont() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::regular, 10);
}

QFont UnderMapLayout::chipFont() {
  return ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, 11);
}

QFont UnderMapLayout::allPastFont() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 10.5);
}

std::string UnderMapLayout::outShelfName() { return L10n::tr("줄에서 뺀 친구"); }
std::string UnderMapLayout::pastShelfName() { return L10n::tr("보내 준 친구"); }
std::string UnderMapLayout::emptyText() { return L10n::tr("비어 있어요"); }

UnderMapLayout UnderMapLayout::of(const Inputs& inputs) {
  UnderMapLayout layout;
  layout.width = inputs.width;
  const double row = OutShelf::rowWidth(inputs.width);
  const double outWidth = OutShelf::width(inputs.width);
  const QSizeF friendSize(ShelfFriend::side, ShelfFriend::side);
  // As high as the row, so inRow adds no offset to it.
  const QSizeF emptySize(advance(captionFont(false), emptyText()), rowHeight);

  // The out shelf: as many friends as fit, then the chip that counts the rest.
  layout.outShelf = OutShelf::of(inputs.friends, inputs.width);
  // The title counts the whole list, while only the first `shown` friends get an item.
  const auto outCount = static_cast<std::int64_t>(layout.outShelf.friends.size());
  double rowTop = 0;
  layout.out = shelfBox(QRectF(0, shelvesTop, outWidth, shelfHeight),
                        L10n::tr("줄에서 뺀 친구 · %ld", outCount),
                        L10n::tr("줄에 끌어 넣으면 다시 보여요"), rowTop);
  double x = layout.out.box.left() + shelfPaddingAcross;
  if (layout.outShelf.friends.empty()) layout.out.empty = inRow(x, rowTop, emptySize);
  // `shown` must not exceed the list's size, as it bounds the index below.
  for (std::int64_t i = 0; i < layout.outShelf.shown; ++i) {
    const Friend& one = layout.outShelf.friends[static_cast<std::size_t>(i)];
    const ShelfFriend shelved{one, outShelfName(), false};
    layout.items.push_back(
        {Kind::outFriend, inRow(x, rowTop, friendSize), one, 0, one.name, shelved.label()});
    // A step of 30 + 2 = 32, so after three friends x is 96 past the first, where the chip goes if
    // there are more.
    x += ShelfFriend::side + itemSpacing;
  }
  if (layout.outShelf.more >= 1) {
    const std::string more = L10n::trn("%ld명 더 보기", layout.outShelf.more);
    layout.items.push_back({Kind::chip, inRow(x, rowTop, chipSize), std::nullopt, 0, more, more});
  }

  // The past shelf: the newest, then the button to all of them at its trailing end.
  const auto pastCount = static_cast<std::int64_t>(inputs.pastFriends.size());
  // Takes what the out shelf leaves of `row`, starting after the gap, so its right edge lies at
  // row + shelfGap.
  layout.past =
      shelfBox(QRectF(outWidth + shelfGap, shelvesTop, row - outWidth, shelfHeight),
               L10n::tr("보내 준 친구 · %ld", pastCount),
               L10n::tr("여기 놓으면 보내 줘요. 지도로 끌어내면 코르벨로 돌아와요"), rowTop);
  x = layout.past.box.left() + shelfPaddingAcross;
  if (inputs.pastFriends.empty()) {
    layout.past.empty = inRow(x, rowTop, emptySize);
  } else {
    // A capacity below 0 counts as 0: no friend is asked for, and the button to all of them still
    // gets its place.
    layout.newest =
        PastShelf::newest(inputs.pastFriends, std::max(PastShelf::capacity(inputs.width), 0));
    for (const Friend& one : layout.newest) {
      const ShelfFriend shelved{one, pastShelfName(), true};
      layout.items.push_back(
          {Kind::pastFriend, inRow(x, rowTop, friendSize), one, 0, one.name, shelved.label()});
      x += ShelfFriend::side + itemSpacing;
    }
    layout.allPastText = L10n::tr("모두 보기 · %ld", pastCount);
    const QSizeF button(advance(allPastFont(), layout.allPastText) + 14,
                        lineHeight(allPastFont()) + 6);
    // Placed back from the trailing padding by its own width, so a longer count makes the button
    // grow to the left.
    const double right = layout.past.box.right() - shelfPaddingAcross;
    layout.items.push_back({Kind::allPast,
                            inRow(right - button.width(), rowTop, button),
                            std::nullopt,
                            0,
                            {},
                            layout.allPastText});
  }

  // The strip preview row: its header, then the dark band of the strip's friends.
  const double headerTop = shelvesTop + shelfHeight + 5;
  layout.title = QRectF(0, headerTop, advance(titleFont(), L10n::tr("독 위 줄")), headerHeight);
  // The number after the labels follows their order: 1 with waitingOnly, otherwise 0.
  layout.segments = {{L10n::tr("모두 보이기"), L10n::tr("기다리는 친구만")},
                     inputs.waitingOnly ? 1 : 0};
  const QSizeF switchSize = layout.segments.size();
  layout.switchTopLeft =
      QPointF(layout.title.right() + 10, headerTop + (headerHeight - switchSize.height()) / 2);
  // The cells are measured from the switch's own corner, so each is moved to where the switch
  // stands. The index stored with an item tells the segments apart.
  const std::vector<QRectF> cells = layout.segments.cells();
  for (std::size_t i = 0; i < cells.size(); ++i)
    layout.items.push_back({Kind::segment,
                            cells[i].translated(layout.switchTopLeft),
                            std::nullopt,
                            static_cast<int>(i),
                            {},
                            layout.segments.labels[i]});

  layout.captionLines[0] = StripPreviewRow::caption(static_cast<std::int64_t>(inputs.shown.size()),
                                                    inputs.hidden, Localizer::current());
  layout.captionLines[1] = L10n::tr("흐린 친구는 줄에서 뺀 친구예요.");
  const double captionLeft = layout.switchTopLeft.x() + switchSize.width() + 10;
  const double captionHeight = 2 * lineHeight(previewCaptionFont());
  // In a narrow window the caption's width stops at 0 instead of going negative. Its two lines are
  // centred on the header together.
  layout.caption = QRectF(captionLeft, headerTop + (headerHeight - captionHeight) / 2,
                          std::max(inputs.width - captionLeft, 0.0), captionHeight);
  // Two lines to the eye but one item in the list, so they are read out as one text.
  const std::string joined = layout.captionLines[0] + " " + layout.captionLines[1];
  layout.items.push_back({Kind::caption, layout.caption, std::nullopt, 0, joined, joined});

  layout.band = QRectF(0, headerTop + headerHeight + 4, inputs.width, bandHeight);
  const auto shownCount = static_cast<double>(inputs.shown.size());
  // Three friends have two spaces between them. With none, the max keeps the count of spaces from
  // being -1, and only the padding remains.
  layout.bandContentWidth =
      2 * bandPadding + shownCount * previewSide + std::max(shownCount - 1, 0.0) * bandSpacing;
  // The band and its content width must be set by now, since maxScroll reads both. With content
  // 500 wide in a band of 400, a scroll of 150 counts as 100, so a row that got shorter is not
  // left scrolled past its end.
  const double scroll = std::clamp(inputs.scroll, 0.0, layout.maxScroll());
  x = layout.band.left() + bandPadding - scroll;
  for (const Friend& one : inputs.shown) {
    // The cells stand on the band's bottom edge.
    const QRectF cell(x, layout.band.bottom() - previewSide, previewSide, previewSide);
    layout.items.push_back(
        {Kind::previewFriend, cell, one, 0, one.name, one.name + ", " + L10n::tr("독 위 줄")});
    x += previewSide + bandSpacing;
  }
  return layout;
}

// It is 0 when the content fits, so the clamp in `of` has a valid range.
double UnderMapLayout::maxScroll() const { return std::max(bandContentWidth - band.width(), 0.0); }

const UnderMapLayout::Item* UnderMapLayout::itemAt(QPointF point) const {
  for (const Item& item : items) {
    // Friends scrolled out of the band stay in the list with their places, so without this check
    // they would answer to points beyond its sides.
    if (item.kind == Kind::previewFriend && !band.contains(point)) continue;
    if (item.rect.contains(point)) return &item;
  }
  return nullptr;
}

std::optional<CorvelDrop> UnderMapLayout::targetAt(QPointF point) const {
  // The gap between the shelves and the preview's header take no drop.
  if (out.box.contains(point)) return CorvelDrop::out;
  if (past.box.contains(point)) return CorvelDrop::past;
  if (band.contains(point)) return CorvelDrop::strip;
  return std::nullopt;
}

// Gives the first of its kind, which for friends is the leftmost. The pointer leads into `items`,
// so it holds only while this layout lives and its list is unchanged; the same goes for itemAt.
const UnderMapLayout::Item* UnderMapLayout::find(Kind kind) const {
  const auto found =
      std::ranges::find_if(items, [kind](const Item& item) { return item.kind == kind; });
  return found == items.end() ? nullptr : &*found;
}
