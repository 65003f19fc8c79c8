/*
 * Shows one friend as a row of four cells: session, folder, state and place. The constructor
 * builds the parts and showFriend fills them from friend_; after that each setter refreshes what
 * its input touches. Clicks and the strip button only call the owner's actions: the row looks
 * selected once setSelected is called, not at the press. The spoken name is put together from the
 * labels, so it is set after their texts.
 */
#include "Corvel/BoardRow.h"

#include <memory>
#include <utility>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "Art/SeriousTileWidget.h"
#include "Corvel/BoardStripButton.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/RowCrossFade.h"
#include "Corvel/WeightedColumns.h"
#include "Friends/StateDescription.h"
#include "L10n/L10n.h"
#include "Motion/PreciseTimerScheduler.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Style/ElidedLabel.h"
#include "Style/PlainToolTip.h"
#include "Style/StateDot.h"
#include "Text/ArtFonts.h"
#include "Text/PathDisplay.h"

namespace {

using Design = ArtFonts::Design;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

ElidedLabel* line(const QString& text, Qt::TextElideMode mode, const QFont& font,
                  std::uint32_t colour, QWidget* parent) {
  auto* label = new ElidedLabel(text, mode, parent);
  label->setFont(font);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setTextColour(*label, Colour::srgb(colour));
  return label;
}

// A cell of side-by-side parts, each centred down the row, the rest of the width left empty.
QHBoxLayout* cellRow(QWidget* cell, int spacing) {
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  return row;
}

}  // namespace

const std::vector<double>& BoardRow::columnWeights() {
  // One weight for each cell, in the order the constructor adds them. They sum to 6.1, so the
  // session cell has about 36 percent of the weight.
  static const std::vector<double> weights = {2.2, 1.6, 1.3, 1.0};
  return weights;
}

QColor BoardRow::background(const Friend& friendRecord, bool selected) {
  // Selection is tested first, so a selected row that needs attention takes the selected colour.
  if (selected) return Colour::srgb(SeriousPalette::selectedRowHex);
  if (friendRecord.state.kind() == CorvelState::Kind::needsAttention)
    return Colour::srgb(SeriousPalette::rowAttentionHex);
  return Qt::white;
}

double BoardRow::opacity(const Friend& friendRecord) {
  return friendRecord.stripOut ? offStripOpacity : 1;
}

// The clocks are not kept: the art clock goes to the tile and the monotonic one to the strip
// button.
BoardRow::BoardRow(Friend friendRecord, std::string home, Instant now, bool selected,
                   Actions actions, const BoardClocks& clocks, QWidget* parent)
    : QWidget(parent),
      friend_(std::move(friendRecord)),
      home_(std::move(home)),
      now_(now),
      selected_(selected),
      actions_(std::move(actions)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* columns = new WeightedColumns(columnWeights(), columnSpacing, this);
  columns->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding,
                              verticalPadding);

  auto* session = new QWidget(this);
  QHBoxLayout* sessionRow = cellRow(session, 10);
  // This first tile fixes the size and dot for the row's life, since setTile keeps them; later
  // tiles change only the rest, such as name and state.
  tile_ = new SeriousTileWidget({friend_.name, friend_.state, tileSize, false}, clocks.art,
                                std::make_unique<PreciseTimerScheduler>(), session);
  sessionRow->addWidget(tile_, 0, Qt::AlignVCenter);
  name_ = line({}, Qt::ElideRight, ArtFonts::font(Design::standard, Weight::semibold, 13),
               SeriousPalette::textHex, session);
  sessionRow->addWidget(name_, 0, Qt::AlignVCenter);
  // The callback reads actions_ at the press; the button is a descendant of the row, so it does
  // not outlive the row it captures.
  stripButton_ = new BoardStripButton(
      clocks.monotonic, [this] { actions_.toggleStrip(); }, session);
  sessionRow->addWidget(stripButton_, 0, Qt::AlignVCenter);
  sessionRow->addStretch(1);
  columns->addWidget(session);

  // Elided in the middle so that both the start of the path and its last folder stay readable.
  folder_ = line({}, Qt::ElideMiddle, ArtFonts::font(Design::monospaced, Weight::regular, 11),
                 SeriousPalette::secondaryHex, this);
  columns->addWidget(folder_);

  auto* state = new QWidget(this);
  QHBoxLayout* stateRow = cellRow(state, 6);
  dot_ = new StateDot(Palette::dot(friend_.state), 8, StateDot::Ring::none, state);
  stateRow->addWidget(dot_, 0, Qt::AlignVCenter);
  stateLabel_ = line({}, Qt::ElideRight, ArtFonts::font(Design::standard, Weight::regular, 13),
                     SeriousPalette::textHex, state);
  stateRow->addWidget(stateLabel_, 0, Qt::AlignVCenter);
  age_ = line({}, Qt::ElideRight, ArtFonts::font(Design::standard, Weight::regular, 12),
              SeriousPalette::tertiaryHex, state);
  stateRow->addWidget(age_, 0, Qt::AlignVCenter);
  stateRow->addStretch(1);
  columns->addWidget(state);

  place_ = line({}, Qt::ElideRight, ArtFonts::font(Design::standard, Weight::regular, 12),
                SeriousPalette::secondaryHex, this);
  columns->addWidget(place_);

  // setGraphicsEffect gives the effect to the widget; fade_ is kept only to adjust it.
  fade_ = new QGraphicsOpacityEffect(this);
  setGraphicsEffect(fade_);
  crossFade_ = new RowCrossFade(this);
  // Comes last because it writes to the tile, labels, dot and effect made above.
  showFriend();
}

void BoardRow::setFriend(Friend friendRecord) {
  if (friendRecord == friend_) return;
  // Both ranks are needed, so this comes before friend_ is replaced, and the fade begins while the
  // row still shows the old friend. A change that keeps the rank, such as a new folder, appears
  // without a fade.
  if (friendRecord.state.urgencyRank() != friend_.state.urgencyRank()) crossFade_->begin();
  friend_ = std::move(friendRecord);
  showFriend();
}

void BoardRow::setNow(Instant now) {
  if (now == now_) return;
  now_ = now;
  // The age is the only part that depends on the time, so the rest is left alone.
  showAge();
}

void BoardRow::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  // Selection shows in two places: the strip button, set here, and the background, which needs the
  // repaint.
  showEmphasis();
  update();
}

void BoardRow::setTileTransition(std::optional<SeriousTile::Transition> transition) {
  tile_->setTransition(std::move(transition));
}

void BoardRow::showFriend() {
  tile_->setTile({friend_.name, friend_.state, tileSize, false});
  name_->setText(qt(friend_.name));
  stripButton_->setStripOut(friend_.stripOut);
  folder_->setText(qt(PathDisplay::abbreviated(friend_.cwd, home_)));
  // The label has the shortened path and the tooltip the whole one; an empty folder clears the
  // tooltip, so that an earlier path does not linger.
  folder_->setToolTip(friend_.cwd.empty() ? QString() : plainToolTip(qt(friend_.cwd)));
  dot_->setColour(Palette::dot(friend_.state));
  stateLabel_->setText(qt(friend_.state.label(Localizer::current(), AppTheme::serious)));
  place_->setText(qt(StateDescription::originShort(friend_)));
  // opacity() gives 1 when stripOut is false, which is also when the effect is switched off below.
  fade_->setOpacity(opacity(friend_));
  // Fully opaque, the effect would only cost a layer.
  fade_->setEnabled(friend_.stripOut);
  showAge();
  showEmphasis();
  setAccessibleName(accessibleText());
  update();
}

void BoardRow::showAge() {
  // Without a start time the label is hidden but keeps its old text, so its text alone does not
  // tell whether there is an age.
  age_->setVisible(friend_.stateSince.has_value());
  if (friend_.stateSince)
    age_->setText(qt(CorvelState::elapsedLabel(now_ - *friend_.stateSince, Localizer::current())));
  // The age is part of the spoken name, so a change of time must rebuild it as well.
  setAccessibleName(accessibleText());
}

// Either one is enough: when the pointer leaves a selected row, its button stays active.
void BoardRow::showEmphasis() { stripButton_->setRowActive(hovering_ || selected_); }

QString BoardRow::accessibleText() const {
  QStringList parts = {name_->text(), folder_->text(), stateLabel_->text()};
  // Tests stateSince, not the label, whose text may be left from an earlier state. With no age the
  // name reads as name, folder, state, place.
  if (friend_.stateSince) parts.append(age_->text());
  parts.append(place_->text());
  return parts.join(", ");
}

void BoardRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background(friend_, selected_));
  painter.fillRect(QRect(0, height() - 1, width(), 1), Colour::srgb(SeriousPalette::rowLineHex));
}

void BoardRow::mousePressEvent(QMouseEvent* event) {
  // The base class ignores the event, so other buttons can reach the parent widget.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  actions_.select();
}

// The press before it has selected the row already.
void BoardRow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this in place of the second press, so a left double click calls select once and then
  // enter.
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  actions_.enter();
}

void BoardRow::enterEvent(QEnterEvent* event) {
  // Set before showEmphasis, which reads it. No update() is needed, as the painted background does
  // not depend on hovering.
  hovering_ = true;
  showEmphasis();
  QWidget::enterEvent(event);
}

void BoardRow::leaveEvent(QEvent* event) {
  hovering_ = false;
  showEmphasis();
  QWidget::leaveEvent(event);
}
