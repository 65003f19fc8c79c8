/*
 * Builds a row of widgets from its own copy of a friend and paints the card behind them. The theme
 * is fixed at construction and picks the picture, fonts, wording and card shape, so a new theme or
 * a changed friend needs a new row. The button only runs the callback it was given; the row
 * changes nothing in the model itself.
 */
#include "Corvel/PastFriendRow.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Art/CharacterPlace.h"
#include "Art/SeriousTileWidget.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/WindowLook.h"
#include "L10n/Localizer.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Store/LetGo.h"
#include "Style/BorderedRoundedRect.h"
#include "Style/ElidedLabel.h"
#include "Style/PlainToolTip.h"
#include "Style/Theme.h"
#include "Tags/NameTag.h"
#include "Time/Calendar.h"

namespace {

using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PastFriendRow::Card PastFriendRow::card(AppTheme theme) {
  return theme == AppTheme::serious ? Card{8, 1} : Card{12, 1.5};
}

PastFriendRow::PastFriendRow(const Friend& past, AppTheme theme, Instant now,
                             std::function<void()> bringBack, QWidget* parent)
    : QWidget(parent), past_(past), theme_(theme) {
  const WindowLook look{theme};
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(padding, padding, padding, padding);
  row->setSpacing(spacing);
  // Both branches store a plain QWidget, so the layout and picture() work the same in either look.
  if (look.plain()) {
    picture_ = new SeriousTileWidget({past_.name, past_.state, tileSize, false}, this);
  } else {
    const auto side = static_cast<int>(characterSize);
    picture_ = new CharacterPlace(CharacterView(past_.character, past_.state, characterSize),
                                  {side, side}, this);
  }
  row->addWidget(picture_, 0, Qt::AlignVCenter);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(2);
  name_ = plainLabel(qt(NameTag::truncated(past_.name)), look.font(13, Weight::heavy), look.ink(),
                     this);
  // The label may show a shortened name, so the tooltip carries the whole one.
  name_->setToolTip(plainToolTip(qt(past_.name)));
  lines->addWidget(name_);
  // Without a label to show, no widget is made and sent_ stays null, so users of sent() must check
  // it.
  if (const auto sent =
          LetGo::sentLabel(past_.hiddenAt, now, Calendar::local(), theme, Localizer::current())) {
    sent_ = plainLabel(qt(*sent), look.font(11.5, Weight::semibold), look.secondary(), this);
    lines->addWidget(sent_);
  }
  // Eliding in the middle keeps both the start and the end of a long path readable.
  folder_ = new ElidedLabel(qt(past_.cwd), Qt::ElideMiddle, this);
  folder_->setFont(ArtFonts::font(ArtFonts::Design::monospaced, Weight::regular, 11));
  setTextColour(*folder_, look.secondary());
  lines->addWidget(folder_);
  // The stretch of 1 gives spare width to the text column, while the picture and the button have
  // none.
  row->addLayout(lines, 1);

  bringBack_ = new QPushButton(qt(look.worded("코르벨로 데려오기", "보드로 되돌리기")), this);
  // The callback is moved into the connection and lives as long as it does; an empty one is
  // allowed and makes the click do nothing.
  connect(bringBack_, &QAbstractButton::clicked, this, [bringBack = std::move(bringBack)] {
    if (bringBack) bringBack();
  });
  row->addWidget(bringBack_, 0, Qt::AlignVCenter);
}

void PastFriendRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const Card shape = card(theme_);
  if (theme_ == AppTheme::serious) {
    paintBorderedRoundedRect(painter, rect(), shape.radius, Qt::white,
                             Colour::srgb(SeriousPalette::lineHex), shape.borderWidth);
  } else {
    QColor border = Theme::ink();
    border.setAlphaF(0.6F);
    paintBorderedRoundedRect(painter, rect(), shape.radius, Theme::paper(), border,
                             shape.borderWidth);
  }
}
