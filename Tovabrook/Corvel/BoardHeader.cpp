/*
 * Ties the waiting-only switch to its setting in both directions. Toggling the switch writes the
 * setting, and the setting's change signal runs follow(), which sets the switch and its tooltip,
 * so a change made elsewhere shows here as well. The round trip ends there, because setChecked
 * emits toggled only when the state really changes.
 */
#include "Corvel/BoardHeader.h"

#include <QHBoxLayout>
#include <QPainter>

#include "Corvel/BoardSwitch.h"
#include "Corvel/PlainLabel.h"
#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Settings/AppSettings.h"
#include "Text/ArtFonts.h"

namespace {

QString serious(std::string_view text) {
  return QString::fromStdString(L10n::trc("serious", text));
}

}  // namespace

// The header keeps a reference, so the settings must outlive it.
BoardHeader::BoardHeader(AppSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  setFixedHeight(barHeight);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
  row->setSpacing(8);
  const QColor text = Colour::srgb(SeriousPalette::textHex);
  row->addWidget(plainLabel(serious("세션 보드"),
                            ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, 14),
                            text, this));
  // The expanding spacer takes the spare width and pushes the caption and switch to the right.
  row->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  const QString caption = serious("독 위 줄에 나를 기다리는 세션만");
  row->addWidget(
      plainLabel(caption, ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::regular, 12),
                 Colour::srgb(SeriousPalette::secondaryHex), this));
  // Its caption names it; the label beside it is the one that shows.
  switch_ = new BoardSwitch(caption, this);
  row->addWidget(switch_);
  // Runs before the connections are made, so that showing the stored value does not write it back.
  follow();
  connect(switch_, &QAbstractButton::toggled, this,
          [this](bool on) { settings_.setWaitingOnlyStrip(on); });
  connect(&settings_, &AppSettings::waitingOnlyStripChanged, this, &BoardHeader::follow);
}

QString BoardHeader::switchToolTip(bool waitingOnly) {
  return waitingOnly ? serious("독 위 줄에 모두 보이기")
                     : serious("독 위 줄에 나를 기다리는 세션만 보이기");
}

void BoardHeader::follow() {
  // Read from the settings, not from the switch, so the stored value decides what is shown.
  const bool on = settings_.waitingOnlyStrip();
  switch_->setChecked(on);
  switch_->setToolTip(switchToolTip(on));
}

void BoardHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(QRect(0, height() - 1, width(), 1), Colour::srgb(SeriousPalette::lineHex));
}
