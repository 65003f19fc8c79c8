/*
 * Paints two shelves of friends and a preview of the strip, and turns clicks, wheel turns and
 * drops on them into changes of the model or the scroll. No layout is kept: painting and the
 * pointer handlers that need rectangles ask layout() for fresh ones, so that what is hit agrees
 * with what is drawn. Model signals clamp the scroll, bring the overflow up to date and repaint.
 */
#include "Corvel/CorvelUnderMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "Corvel/OutShelfMore.h"
#include "Corvel/ShelfStyle.h"
#include "Corvel/UnderMapAccessible.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/DashedPen.h"
#include "Paint/InsideBorder.h"
#include "Style/PlainToolTip.h"
#include "Style/Theme.h"
#include "Text/TextLine.h"
#include "View/CharacterView.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string elided(const QFont& font, const std::string& text, double width) {
  return QFontMetricsF(font).elidedText(qt(text), Qt::ElideRight, width).toStdString();
}

}  // namespace

// Each of the three delegates reports whether a drag is over its place, and its callback keeps
// that in the flag the paint reads for the highlight.
CorvelUnderMap::CorvelUnderMap(AppModel& model, double width, QWidget* parent)
    : QWidget(parent),
      model_(model),
      width_(width),
      outDrop_(CorvelDrop::out, model, [this](bool over) { overOut_ = over, update(); }),
      pastDrop_(CorvelDrop::past, model, [this](bool over) { overPast_ = over, update(); }),
      stripDrop_(CorvelDrop::strip, model, [this](bool over) { overStrip_ = over, update(); }),
      holder_(*this, [this] { update(); }) {
  // Installed once per process, by whichever of these widgets is built first.
  static const bool installed = [] {
    QAccessible::installFactory(&UnderMapAccessible::factory);
    return true;
  }();
  (void)installed;
  setAcceptDrops(true);
  setMouseTracking(true);
  const auto changed = [this] { modelChanged(); };
  connect(&model_, &AppModel::storeFriendsChanged, this, changed);
  connect(&model_, &AppModel::storePastFriendsChanged, this, changed);
  connect(&model_.stripLineup(), &StripLineup::changed, this, changed);
  connect(&model_.settings(), &AppSettings::waitingOnlyStripChanged, this, changed);
  connect(&model_.settings(), &AppSettings::themeChanged, this, changed);
  fitSize();
}

CorvelUnderMap::~CorvelUnderMap() {
  // The overflow was not handed this widget as a parent, so it is closed by hand.
  if (more_) more_->close();
}

void CorvelUnderMap::setScale(double scale) {
  // The negation also refuses NaN, which a plain test for zero or less would let through.
  if (!(scale > 0) || scale == scale_) return;
  scale_ = scale;
  fitSize();
  update();
}

void CorvelUnderMap::fitSize() {
  const QSizeF size = naturalSize() * scale_;
  setFixedSize(static_cast<int>(std::ceil(size.width())),
               static_cast<int>(std::ceil(size.height())));
}

double CorvelUnderMap::artTime() const {
  const ArtEnvironment env = environment();
  return env.frozenTime.value_or(ArtTime::at(model_.now()));
}

UnderMapLayout CorvelUnderMap::layout() const {
  const StripLineup& lineup = model_.stripLineup();
  // Off screen the preview is laid out from its start, while scroll_ keeps its value for the
  // screen.
  return UnderMapLayout::of({width_, model_.store().friends.value(),
                             model_.store().pastFriends.value(), lineup.shown(), lineup.hidden(),
                             model_.settings().waitingOnlyStrip(), offscreen() ? 0 : scroll_});
}

// The overflow closes once nobody is left over; otherwise it follows the shelf.
void CorvelUnderMap::modelChanged() {
  const UnderMapLayout now = layout();
  // Fewer friends may leave the scroll past the new end: 120 with a limit of 80 becomes 80. The
  // layout made above still has the old scroll, and only its limit and its out shelf are used
  // here.
  scroll_ = std::clamp(scroll_, 0.0, now.maxScroll());
  if (more_) {
    if (now.outShelf.more <= 0) {
      more_->close();
    } else {
      const auto& all = now.outShelf.friends;
      // The overflow holds those after the shown ones: of 7 friends with 5 shown, the last 2.
      more_->setFriends({all.begin() + now.outShelf.shown, all.end()});
    }
  }
  if (QAccessible::isActive()) {
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
  }
  update();
}

void CorvelUnderMap::activate(const UnderMapLayout::Item& item) {
  using Kind = UnderMapLayout::Kind;
  switch (item.kind) {
    case Kind::outFriend:
    case Kind::pastFriend:
      model_.setSelection(item.friendRecord->id);
      break;
    case Kind::chip:
      openMore(item.rect);
      break;
    case Kind::allPast:
      model_.openPastFriends();
      break;
    case Kind::segment:
      // Segment 1 turns the waiting-only strip on, any other turns it off.
      model_.settings().setWaitingOnlyStrip(item.segment == 1);
      break;
    // A preview friend can be dragged, but a click on it does nothing.
    case Kind::previewFriend:
    case Kind::caption:
      break;
  }
}

void CorvelUnderMap::openMore(const QRectF& chip) {
  const UnderMapLayout now = layout();
  if (now.outShelf.more <= 0) return;
  // An overflow that is already there is only placed again, since modelChanged() keeps its friends
  // current.
  if (!more_) {
    const auto& all = now.outShelf.friends;
    more_ = new OutShelfMore(model_, {all.begin() + now.outShelf.shown, all.end()},
                             UnderMapLayout::outShelfName());
  }
  // Rounded outwards to cover the whole chip: at scale 1.5, one at 101 and 30 wide runs from 151.5
  // to 196.5 and gives 151 to 197.
  const QRect local = QRectF(chip.topLeft() * scale_, chip.size() * scale_).toAlignedRect();
  more_->showBelow(QRect(mapToGlobal(local.topLeft()), local.size()));
}

bool CorvelUnderMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const UnderMapLayout now = layout();
    // The items are no widgets of their own, so their tips are found by hit testing. Over a spot
    // without a tip the event still counts as handled, and the last tip is hidden.
    const UnderMapLayout::Item* under = offscreen() ? nullptr : now.itemAt(natural(help->pos()));
    if (under && !under->tip.empty())
      QToolTip::showText(help->globalPos(), plainToolTip(qt(under->tip)), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void CorvelUnderMap::mousePressEvent(QMouseEvent* event) {
  // Whatever the last press left is dropped first, since its release may never have come here.
  pressedItem_.reset();
  press_.release();
  const UnderMapLayout now = layout();
  const UnderMapLayout::Item* under = now.itemAt(natural(event->position()));
  if (offscreen() || event->button() != Qt::LeftButton || !under)
    return QWidget::mousePressEvent(event);
  // A copy, since the item found belongs to a layout that ends with this call.
  pressedItem_ = *under;
  if (under->friendRecord)
    press_.press({*under->friendRecord, 30, Qt::AlignCenter, 0}, under->rect,
                 natural(event->position()), event->position().toPoint());
}

void CorvelUnderMap::mouseMoveEvent(QMouseEvent* event) {
  if (const auto started = press_.moved(event->position().toPoint())) {
    // A press that became a drag is no click, so it is forgotten before the drag runs and the
    // release activates nothing.
    pressedItem_.reset();
    started->source.exec(this, started->frame, started->pressed, devicePixelRatioF(), environment(),
                         artTime());
  }
}

void CorvelUnderMap::mouseReleaseEvent(QMouseEvent* event) {
  press_.release();
  const std::optional<UnderMapLayout::Item> pressed = std::move(pressedItem_);
  // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
  pressedItem_.reset();
  if (!pressed || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const UnderMapLayout now = layout();
  const UnderMapLayout::Item* under = now.itemAt(natural(event->position()));
  // A click counts only when it ends on the item it began on, told by kind and rectangle. If the
  // shelf shifted between press and release, the rectangles differ and nothing happens.
  if (under && under->kind == pressed->kind && under->rect == pressed->rect) activate(*under);
}

void CorvelUnderMap::wheelEvent(QWheelEvent* event) {
  const UnderMapLayout now = layout();
  if (offscreen() || !now.band.contains(natural(event->position())))
    return QWidget::wheelEvent(event);
  const QPoint delta = event->angleDelta();
  // A sideways turn wins over a vertical one. The usual notch of 120 moves the preview by 30, a
  // positive one back towards the start: from 20 it would reach -10 and is held at 0.
  const double step = (delta.x() != 0 ? delta.x() : delta.y()) / 4.0;
  scroll_ = std::clamp(scroll_ - step, 0.0, now.maxScroll());
  update();
}

// The map has no place in this widget, so it gives null just as no target does.
FriendDropDelegate* CorvelUnderMap::delegate(std::optional<CorvelDrop> target) {
  if (!target) return nullptr;
  switch (target->place()) {
    case CorvelDrop::out:
      return &outDrop_;
    case CorvelDrop::past:
      return &pastDrop_;
    case CorvelDrop::strip:
      return &stripDrop_;
    case CorvelDrop::map:
      return nullptr;
  }
  return nullptr;
}

// Plays enter, move and leave for three places within one widget, which Qt tells only of its own.
// The old place is left before the new one is entered, and dragOver_ names a place only once its
// delegate has taken the drag, so a place that refused is tried again at the next move.
void CorvelUnderMap::hoverDrag(QDragMoveEvent& event) {
  const std::optional<CorvelDrop> under = layout().targetAt(natural(event.position()));
  if (under != dragOver_) {
    if (FriendDropDelegate* left = delegate(dragOver_)) left->leave();
    dragOver_.reset();
    if (FriendDropDelegate* entered = delegate(under); entered && entered->enter(event))
      dragOver_ = under;
  } else if (FriendDropDelegate* over = delegate(dragOver_)) {
    over->move(event);
  }
  // Between the places a drop means nothing; the drag stays ours so the places still hear it.
  if (!dragOver_) event.ignore(QRect());
}

void CorvelUnderMap::dragEnterEvent(QDragEnterEvent* event) {
  if (offscreen() || !FriendDropDelegate::carriesText(event->mimeData())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  hoverDrag(*event);
  // Accepted whatever hoverDrag() left behind: Qt sends no moves to a widget that refused the
  // enter, so a drag that came in between the places could never reach one.
  event->accept();
}

void CorvelUnderMap::dragMoveEvent(QDragMoveEvent* event) { hoverDrag(*event); }

void CorvelUnderMap::dragLeaveEvent(QDragLeaveEvent*) {
  if (FriendDropDelegate* left = delegate(dragOver_)) left->leave();
  dragOver_.reset();
}

void CorvelUnderMap::dropEvent(QDropEvent* event) {
  // Found anew from the drop's own point, since the layout may have changed since the last move. A
  // place left behind hears a leave, so that its highlight goes; the target hears the drop
  // instead.
  FriendDropDelegate* target = delegate(layout().targetAt(natural(event->position())));
  if (FriendDropDelegate* left = delegate(dragOver_); left && left != target) left->leave();
  dragOver_.reset();
  if (target)
    target->drop(*event);
  else
    event->ignore();
}

void CorvelUnderMap::paintShelf(QPainter& painter, const UnderMapLayout::Shelf& shelf,
                                const QColor& fill, bool over) const {
  painter.fillPath(continuousRoundedRect(shelf.box, 12), fill);
  QPen dashed = InsideBorder::pen(over ? ShelfStyle::target() : ShelfStyle::border(), 2);
  setDashesInPoints(dashed, {5, 4});
  // A stroke is centred on its path, so for a border 2 wide the path lies 1 further in and its
  // radius falls from 12 to 11, which puts the outer edge on the box's.
  painter.strokePath(continuousRoundedRect(shelf.box.adjusted(1, 1, -1, -1), 11), dashed);

  const QFont bold = UnderMapLayout::captionFont(true);
  const QFont regular = UnderMapLayout::captionFont(false);
  const std::string title = elided(bold, shelf.title, shelf.caption.width());
  drawTextLine(painter, title, bold, ShelfStyle::caption(), shelf.caption,
               Qt::AlignLeft | Qt::AlignVCenter);
  const double titleWidth = QFontMetricsF(bold).horizontalAdvance(qt(title + " "));
  const double room = shelf.caption.width() - titleWidth;
  // The hint is drawn only after an uncut title: in a caption 200 wide, a title that takes 150
  // with its space leaves it 50, and it is elided to that.
  if (title == shelf.title && room > 0)
    drawTextLine(painter, elided(regular, shelf.hint, room), regular, ShelfStyle::caption(),
                 shelf.caption.adjusted(titleWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter);
  if (shelf.empty) {
    QColor faded = ShelfStyle::caption();
    faded.setAlphaF(0.7f);
    drawTextLine(painter, UnderMapLayout::emptyText(), regular, faded, *shelf.empty,
                 Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void CorvelUnderMap::paintPreview(QPainter& painter, const UnderMapLayout& layout) const {
  drawTextLine(painter, L10n::tr("독 위 줄"), UnderMapLayout::titleFont(), Theme::ink(),
               layout.title, Qt::AlignLeft | Qt::AlignVCenter);
  layout.segments.paint(painter, layout.switchTopLeft);
  const QFont captionFont = UnderMapLayout::previewCaptionFont();
  const double line = QFontMetricsF(captionFont).height();
  for (int i = 0; i < 2; ++i)
    drawTextLine(painter, elided(captionFont, layout.captionLines[i], layout.caption.width()),
                 captionFont, ShelfStyle::previewCaption(),
                 QRectF(layout.caption.left(), layout.caption.top() + i * line,
                        layout.caption.width(), line),
                 Qt::AlignLeft | Qt::AlignVCenter);

  const QPainterPath band = continuousRoundedRect(layout.band, 12);
  painter.fillPath(band, ShelfStyle::stripDark());
  // Drawn before the clip is set, since the ring reaches 3 outside the band and would be cut off;
  // its radius grows by the same 3.
  if (overStrip_)
    InsideBorder::roundedRect(painter, layout.band.adjusted(-3, -3, 3, 3), 15, ShelfStyle::ring(),
                              3);
  painter.save();
  painter.setClipPath(band);
  ArtEnvironment calm = environment();
  // Set on a copy, so that only the preview is held to calm motion and the shelves keep the
  // environment's own.
  calm.calmMotion = true;
  const double t = artTime();
  for (const UnderMapLayout::Item& item : layout.items) {
    if (item.kind != UnderMapLayout::Kind::previewFriend) continue;
    CharacterView(item.friendRecord->character, item.friendRecord->state,
                  UnderMapLayout::previewSide)
        .paint(painter, item.rect.topLeft(), t, calm);
  }
  painter.restore();
}

void CorvelUnderMap::paintEvent(QPaintEvent*) {
  const UnderMapLayout now = layout();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale_, scale_);
  paintShelf(painter, now.out, ShelfStyle::outShelf(), overOut_);
  paintShelf(painter, now.past, ShelfStyle::pastShelf(), overPast_);

  const ArtEnvironment env = environment();
  const double t = artTime();
  for (const UnderMapLayout::Item& item : now.items) {
    using Kind = UnderMapLayout::Kind;
    if (item.kind == Kind::outFriend || item.kind == Kind::pastFriend) {
      const bool past = item.kind == Kind::pastFriend;
      ShelfFriend{*item.friendRecord,
                  past ? UnderMapLayout::pastShelfName() : UnderMapLayout::outShelfName(), past}
          .paint(painter, item.rect.topLeft(), t, env);
    } else if (item.kind == Kind::chip) {
      painter.fillPath(continuousRoundedRect(item.rect, 7), Qt::white);
      InsideBorder::roundedRect(painter, item.rect, 7, ShelfStyle::border(), 1);
      drawTextLine(painter, "+" + std::to_string(now.outShelf.more), UnderMapLayout::chipFont(),
                   Theme::ink(), item.rect, Qt::AlignCenter);
    } else if (item.kind == Kind::allPast) {
      const double radius = item.rect.height() / 2;
      painter.fillPath(continuousRoundedRect(item.rect, radius), Qt::white);
      InsideBorder::roundedRect(painter, item.rect, radius, ShelfStyle::border(), 1);
      drawTextLine(painter, now.allPastText, UnderMapLayout::allPastFont(), Theme::ink(), item.rect,
                   Qt::AlignCenter);
    }
  }
  // The loop above passes over the preview friends, which are painted here under the band's clip.
  paintPreview(painter, now);
}
