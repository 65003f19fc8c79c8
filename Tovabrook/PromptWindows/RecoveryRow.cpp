/*
 * Draws a checkbox by hand beside child widgets for the icon, name and folder, while
 * QAbstractButton keeps the checked state and the toggling. The constructor makes the texts but no
 * icon; setLook adds it and can be called again for another theme. In the dessert look the
 * character lies outside the layout, over an empty square inside it, and placeCharacter moves it
 * there whenever the look or the row's size changes.
 */
#include "PromptWindows/RecoveryRow.h"

#include <utility>

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "Art/CharacterWidget.h"
#include "Art/SeriousTileWidget.h"
#include "Style/ElidedLabel.h"
#include "Style/PlainToolTip.h"
#include "Style/ThemeFont.h"
#include "Tags/NameTag.h"

namespace {

using Weight = ArtFonts::Weight;

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace

RecoveryRow::RecoveryRow(Friend candidate, QWidget* parent)
    : QAbstractButton(parent), candidate_(std::move(candidate)) {
  setCheckable(true);
  setAccessibleName(QString::fromStdString(candidate_.name));
  row_ = new QHBoxLayout(this);
  row_->setSpacing(spacing);
  // The box is painted, not a child, so the layout has to leave room for it: a 16 pixel indicator
  // gives a left margin of 16 + 6 = 22.
  row_->setContentsMargins(indicator().width() + indicatorSpacing, 0, 0, 0);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(1);
  name_ = new QLabel(QString::fromStdString(NameTag::truncated(candidate_.name)), this);
  name_->setTextFormat(Qt::PlainText);
  name_->setToolTip(plainToolTip(QString::fromStdString(candidate_.name)));
  lines->addWidget(name_);
  folder_ = new ElidedLabel(QString::fromStdString(candidate_.cwd), this);
  // Lets clicks on the folder fall through to the row, which toggles; the icon gets the same
  // attribute in setLook.
  folder_->setAttribute(Qt::WA_TransparentForMouseEvents);
  folder_->setFont(ArtFonts::font(ArtFonts::Design::monospaced, Weight::regular, 11));
  lines->addWidget(folder_);
  row_->addLayout(lines, 1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RecoveryRow::setLook(const RecoveryLook& look) {
  // Deleting a child also takes it out of the layout. character_ is cleared because the plain
  // branch makes no new one, while icon_ is assigned in both branches. On the first call both are
  // null, which delete accepts.
  delete character_;
  character_ = nullptr;
  delete icon_;
  if (look.theme == AppTheme::dessert) {
    icon_ = new QWidget(this);
    icon_->setFixedSize(static_cast<int>(characterSize), static_cast<int>(characterSize));
    // Over the square rather than in it, so that its badge and shadow may stand out of it.
    character_ = new CharacterWidget(
        CharacterView(candidate_.character, candidate_.state, characterSize), {}, this);
  } else {
    icon_ = new SeriousTileWidget({candidate_.name, candidate_.state, tileSize, false}, this);
  }
  icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Index 0 puts the new icon before the text lines, which have been in the layout since
  // construction.
  row_->insertWidget(0, icon_, 0, Qt::AlignVCenter);
  // Children made after the row was shown stay hidden until shown themselves.
  if (isVisible()) {
    icon_->show();
    if (character_) character_->show();
  }

  name_->setFont(themeFont(look.theme, 13, Weight::heavy));
  setTextColour(*name_, look.text());
  setTextColour(*folder_, look.folder());
  // Runs the layout now rather than at the next event, so that placeCharacter reads the new icon's
  // final position.
  row_->activate();
  placeCharacter();
}

// Centred on the row's current height: a 16 pixel box in a row of 32 starts at 8. The constructor
// uses only the width, which does not depend on that height.
QRect RecoveryRow::indicator() const {
  const int width = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
  const int height = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  return {0, (this->height() - height) / 2, width, height};
}

QSize RecoveryRow::sizeHint() const { return row_->totalSizeHint(); }

void RecoveryRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  // initFrom fills in the general widget state, such as enabled and focused; checked and pressed
  // belong to the button and are added by hand.
  option.initFrom(this);
  option.rect = indicator();
  option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
  if (isDown()) option.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = indicator().adjusted(-2, -2, 2, 2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void RecoveryRow::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  placeCharacter();
}

bool RecoveryRow::hitButton(const QPoint& position) const { return rect().contains(position); }

// The icon and the character are both children of the row, so the icon's position needs no
// mapping. In the plain look, or before the first setLook, there is no character to place.
void RecoveryRow::placeCharacter() {
  if (character_) character_->placeAt(QPointF(icon_->pos()));
}
