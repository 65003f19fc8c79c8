/*
 * Lays out one friend as a wide select button followed by small action buttons. The friend record
 * is read only while the widgets are built; the click handlers keep their own copies of the id and
 * the callbacks and hand the id back to the owner. Afterwards setBusy switches the action buttons
 * on and off, and the row paints its tint behind its children.
 */
#include "Tray/MenuBar/MenuFriendRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "Art/CharacterWidget.h"
#include "Friends/StateDescription.h"
#include "L10n/L10n.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Palette/Palette.h"
#include "Session/QuickActions.h"
#include "Style/ElidedLabel.h"
#include "Style/MenuText.h"
#include "Style/PillButton.h"
#include "Style/PlainToolTip.h"
#include "Style/StateDot.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Tags/NameTag.h"

namespace {

using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Every part of the label lets the click through to the button.
template <typename W>
W* passive(W* widget) {
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  return widget;
}

}  // namespace

MenuFriendButton::MenuFriendButton(const Friend& friendRecord, Instant now,
                                   const ArtEnvironment& environment, QWidget* parent)
    : QAbstractButton(parent) {
  // The wording is always asked for with the dessert theme; the same string serves the visible
  // line and the accessible name.
  const std::string status = StateDescription::status(friendRecord, now, AppTheme::dessert);
  auto* row = new QHBoxLayout(this);
  row->setSpacing(8);
  row->setContentsMargins(0, 0, 0, 0);

  // 34 for the character plus 4 on either side gives a square of 42.
  const int side = static_cast<int>(characterSize) + 2 * characterPadding;
  // An empty placeholder that makes the layout keep room for the character, which is a separate
  // child laid over it and not managed by the layout.
  square_ = passive(new QWidget(this));
  square_->setFixedSize(side, side);
  row->addWidget(square_);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(1);
  lines->addWidget(passive(
      menuLabel(NameTag::truncated(friendRecord.name), 13, Weight::heavy, Theme::ink(), this)));
  auto* statusLine = new QHBoxLayout;
  statusLine->setSpacing(4);
  statusLine->addWidget(new StateDot(Palette::dot(friendRecord.state), 7, this), 0,
                        Qt::AlignVCenter);
  // Shortened with "…" rather than cut when the row is short of room, as with an English status
  // beside the remote-control mark.
  auto* statusLabel = passive(new ElidedLabel(qt(status), Qt::ElideRight, this));
  statusLabel->setFont(ArtFonts::font(ArtFonts::Design::rounded, Weight::semibold, 11.5));
  QPalette ink = statusLabel->palette();
  ink.setColor(QPalette::WindowText, Theme::ink());
  statusLabel->setPalette(ink);
  statusLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  statusLine->addWidget(statusLabel, 1, Qt::AlignVCenter);
  lines->addLayout(statusLine);
  row->addLayout(lines);
  row->addStretch(1);
  if (friendRecord.remoteControl)
    row->addWidget(new SymbolMark(NameTag::antennaSymbol, 10, Theme::accent(), this), 0,
                   Qt::AlignVCenter);

  // Above the square, so that the badge may stand out of it.
  character_ = new CharacterWidget(
      CharacterView(friendRecord.character, friendRecord.state, characterSize), environment, this);
  // The visible label may be truncated, so the tooltip and the accessible name carry the full
  // name.
  setToolTip(plainToolTip(qt(friendRecord.name)));
  setAccessibleName(qt(friendRecord.name + ", " + status));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// QAbstractButton leaves paintEvent pure virtual, so an override is required; it is empty because
// the child widgets draw everything.
void MenuFriendButton::paintEvent(QPaintEvent*) {}

// Qt lets the layout handle a resize before this handler runs, so the square already has its new
// position when the character is moved to 4 in from its corner.
void MenuFriendButton::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  character_->placeAt(QPointF(square_->pos()) + QPointF(characterPadding, characterPadding));
}

MenuFriendRow::MenuFriendRow(const Friend& friendRecord, Instant now,
                             const ArtEnvironment& environment, const OnAction& onAction,
                             const OnSelect& onSelect, QWidget* parent)
    : QWidget(parent),
      id_(friendRecord.id),
      tinted_(friendRecord.state.kind() == CorvelState::Kind::needsAttention) {
  auto* row = new QHBoxLayout(this);
  row->setSpacing(6);
  row->setContentsMargins(4, 0, 4, 0);
  button_ = new MenuFriendButton(friendRecord, now, environment, this);
  // The id is captured by value, so the click does not depend on the friend record still existing.
  // `onSelect` has to hold a function, since calling an empty std::function throws.
  connect(button_, &QAbstractButton::clicked, this, [onSelect, id = id_] { onSelect(id); });
  row->addWidget(button_, 1);
  for (const SessionAction& action : QuickActions::menu(friendRecord.state)) {
    const bool wake = action.kind() == SessionAction::Kind::wake;
    // Any kind other than wake gets the second label. The flag after the colour is true only for
    // such an action on a tinted row.
    auto* quick = new PillButton(qt(L10n::tr(wake ? "깨우기" : "들어가기")), Theme::paper(),
                                 tinted_ && !wake, PillButton::mini, this);
    // The button's text does not say which friend it acts on, so the tooltip and the accessible
    // name put the name in.
    const QString hint = qt(L10n::tr(wake ? "%@ 깨우기" : "%@ 들어가기", friendRecord.name));
    quick->setToolTip(plainToolTip(hint));
    quick->setAccessibleName(hint);
    connect(quick, &QAbstractButton::clicked, this,
            [onAction, id = id_, action] { onAction(id, action); });
    row->addWidget(quick, 0, Qt::AlignVCenter);
    quickButtons_.push_back(quick);
  }
}

// Only the quick buttons are disabled; the friend can still be selected while busy.
void MenuFriendRow::setBusy(bool busy) {
  for (PillButton* quick : quickButtons_) quick->setEnabled(!busy);
}

// A parent paints before its children, so the quarter-opaque tint lies under the button and the
// quick buttons.
void MenuFriendRow::paintEvent(QPaintEvent*) {
  if (!tinted_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor tint = Theme::attention();
  tint.setAlphaF(0.25f);
  painter.fillPath(continuousRoundedRect(QRectF(rect()), 8), tint);
}
