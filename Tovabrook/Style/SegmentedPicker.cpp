/*
 * Shows a row of checkable segments as one track with a raised choice. The exclusive button group
 * is the only record of the choice: its ids are positions in the titles, and current(), option()
 * and the painting all read it. The picker paints the track and the raised plate, then its child
 * segments paint their titles over them. A click arrives through the group's idClicked, which
 * repaints the picker and emits the signal; setCurrent() checks a button without a click, so it
 * emits nothing.
 */
#include "Style/SegmentedPicker.h"

#include <cmath>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include "Style/ThemeFont.h"

namespace {

constexpr double disabledOpacity = 0.45;
constexpr int textPadding = 12;

const QColor trackColour(0, 0, 0, 22);
const QColor chosenBorder(0, 0, 0, 38);
const QColor textColour(0x1F, 0x1F, 0x1F);

// One option: its title alone; the picker draws the track and the raised choice behind it.
class Segment : public QAbstractButton {
 public:
  Segment(const QString& title, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setCheckable(true);
    // Tab reaches a segment, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setFont(textStyleFont(TextStyle::body));
  }

  QSize sizeHint() const override {
    // Measured in semibold, the weight of the chosen title, so that the widths hold still when the
    // choice moves.
    const QFontMetricsF metrics(textStyleFont(TextStyle::body, ArtFonts::Weight::semibold));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2 * textPadding,
            SegmentedPicker::height};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    painter.setFont(textStyleFont(
        TextStyle::body, isChecked() ? ArtFonts::Weight::semibold : ArtFonts::Weight::regular));
    painter.setPen(textColour);
    painter.drawText(rect(), Qt::AlignCenter, text());
  }
};

}  // namespace

SegmentedPicker::SegmentedPicker(const std::vector<QString>& titles, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(inset, 0, inset, 0);
  row->setSpacing(0);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    auto* segment = new Segment(titles[i], this);
    group_->addButton(segment, static_cast<int>(i));
    row->addWidget(segment);
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    // The plate belongs to the picker, so repainting the two segments alone is not enough to move
    // it.
    update();
    emit chosen(id);
  });
}

void SegmentedPicker::setCurrent(int index) {
  // An index without a button leaves the choice as it was.
  if (QAbstractButton* button = option(index)) button->setChecked(true);
  update();
}

// Gives -1 while nothing is checked, as it is after construction.
int SegmentedPicker::current() const { return group_->checkedId(); }

QAbstractButton* SegmentedPicker::option(int index) const { return group_->button(index); }

int SegmentedPicker::count() const { return static_cast<int>(group_->buttons().size()); }

void SegmentedPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(disabledOpacity);
  painter.setPen(Qt::NoPen);
  painter.setBrush(trackColour);
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
  if (const QAbstractButton* chosen = group_->checkedButton()) {
    // A segment 24 high gets a plate from 2.5 to 21.5: the inset leaves a rim of track, and the
    // half point keeps the 1-point border inside it.
    const QRectF raised = QRectF(chosen->geometry()).adjusted(0.5, inset + 0.5, -0.5, -inset - 0.5);
    painter.setPen(QPen(chosenBorder, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(raised, radius - inset, radius - inset);
  }
}
