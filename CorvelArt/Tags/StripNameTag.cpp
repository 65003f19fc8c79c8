/*
 * Sizes, shortens and paints the small one-line tag: a pill with a state dot and a name. The text
 * is cut to what the given width leaves after dot, gaps and padding, and the pill is then shrunk
 * round the text and centred in that width. The same spacing of 4, 6.5, 2.5 and 4 units, times the
 * scale, recurs in the ideal width, the available width, the pill and the painting, so a change to
 * one has to be made in all four. In the dessert theme the tag also follows the character while it
 * is dragged.
 */
#include "Tags/StripNameTag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontInfo>
#include <QFontMetricsF>

#include "Graphemes.h"
#include "Motion/TimelineMode.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Text/ArtFonts.h"
#include "Text/Text.h"
#include "Text/TextLine.h"

namespace {

constexpr std::string_view ellipsis = "…";
constexpr double plainBorderWidth = 1;
constexpr double dessertBorderWidth = 1.3;

// The rounded face when it is installed; the default design's bold otherwise.
QFont makeFont(AppTheme theme, double size) {
  // The serious theme leaves here, so the check for an installed rounded face concerns only the
  // dessert one.
  if (theme == AppTheme::serious)
    return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, size);
  QFont rounded = ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, size);
  // QFontInfo reports the face really matched, so a differing family means the system has put in a
  // substitute.
  if (QFontInfo(rounded).family() == rounded.family()) return rounded;
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, size);
}

std::map<double, QFont> fontsAtScales(AppTheme theme) {
  std::map<double, QFont> table;
  // These three scales are exact in binary, so looking them up by equal doubles works. A scale
  // that comes out of arithmetic may miss and take the slower way in font().
  for (const double scale : {0.75, 1.0, 1.25})
    table.emplace(scale, makeFont(theme, StripNameTag::fontSize(scale)));
  return table;
}

}  // namespace

const std::map<AppTheme::Case, std::map<double, QFont>>& StripNameTag::fonts() {
  // Built once, on the first call, and shared by all tags afterwards. A theme absent here would
  // make at() in font() throw.
  static const std::map<AppTheme::Case, std::map<double, QFont>> table = {
      {AppTheme::dessert, fontsAtScales(AppTheme::dessert)},
      {AppTheme::serious, fontsAtScales(AppTheme::serious)},
  };
  return table;
}

// Never below 9: scale 0.75 would give 7.875 and gets 9, while scale 1 gives 10.5.
double StripNameTag::fontSize(double scale) { return std::max(10.5 * scale, 9.0); }

QFont StripNameTag::font(AppTheme theme, double scale) {
  const auto& atScale = fonts().at(theme);
  const auto found = atScale.find(scale);
  if (found != atScale.end()) return found->second;
  return makeFont(theme, fontSize(scale));
}

double StripNameTag::textWidth(std::string_view text, AppTheme theme, double scale) {
  const QFontMetricsF metrics(font(theme, scale));
  // Rounded up to whole units, so comparisons with the available width err on the wide side.
  return std::ceil(metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

double StripNameTag::idealWidth(std::string_view name, AppTheme theme, double scale) {
  // The two last terms do not scale. One offsets the 2 that availableTextWidth() takes away, the
  // other leaves 2 to spare, so rounding cannot shorten a name given its ideal width. At scale 1 a
  // text 40 wide asks for 61, which leaves 61 - 19 = 42 for it.
  return textWidth(name, theme, scale) + 8 * scale + 6.5 * scale + 2.5 * scale + 2 + 2;
}

// Finds the longest beginning that fits together with the ellipsis by halving the range of counts,
// which assumes that longer text is not narrower. If not even one character fits, the result is
// the ellipsis alone.
std::string StripNameTag::fit(std::string_view name, double textWidth, const TextWidth& widthOf) {
  if (widthOf(name) <= textWidth) return std::string(name);
  // Cuts between graphemes, so an accent or a joined emoji is not torn from its base, as cutting
  // bytes could do.
  const std::vector<std::string_view> characters = Graphemes::split(name);
  const auto prefix = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += characters[i];
    return text;
  };
  std::size_t low = 0;
  std::size_t high = characters.size();
  while (low < high) {
    // Rounded up, or the search would never end: with low 0 and high 1, rounding down gives 0
    // again and `low = mid` changes nothing.
    const std::size_t mid = (low + high + 1) / 2;
    if (textWidth >= widthOf(prefix(mid) + std::string(ellipsis)))
      low = mid;
    else
      high = mid - 1;
  }
  // Spaces are trimmed after the search, so that none stands before the ellipsis; this only makes
  // the text shorter.
  return Text::trimmedInlineSpace(prefix(low)) + std::string(ellipsis);
}

double StripNameTag::availableTextWidth() const {
  return width - 2 * (4 * scale) - 6.5 * scale - 2.5 * scale - 2;
}

std::string StripNameTag::shownText() const {
  return fit(name, availableTextWidth(),
             [this](std::string_view text) { return textWidth(text, theme, scale); });
}

// A negative width is held at 0. The drag offset is not part of the size.
QSizeF StripNameTag::size() const { return {std::max(width, 0.0), height * scale}; }

QRectF StripNameTag::pillRect() const {
  const double content =
      4 * scale + 6.5 * scale + 2.5 * scale + textWidth(shownText(), theme, scale) + 4 * scale;
  // With width 61 and a text 40 wide at scale 1, the pill is 57 wide and starts at 2.
  return {(size().width() - content) / 2, 0, content, height * scale};
}

// Positive values move the tag down, so a rising character lifts it. The pose is scaled by
// characterSize / 140: at size 70 the tag moves half as far as the pose says.
double StripNameTag::drop(const ArtEnvironment& environment, double t) const {
  if (theme == AppTheme::serious || !environment.dragState) return 0;
  const DragPose pose = environment.dragState->pose(t);
  return (pose.bob - pose.rise) * characterSize / 140;
}

void StripNameTag::paint(QPainter& painter, QPointF topLeft, double t,
                         const ArtEnvironment& environment) const {
  const bool plain = theme == AppTheme::serious;
  const QRectF pill = pillRect();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The offset is applied to the painter, so pill, dot and text move together.
  painter.translate(topLeft + QPointF(0, drop(environment, t)));

  painter.fillPath(continuousRoundedRect(pill, pill.height() / 2),
                   plain ? QColor(Qt::white) : Palette::tagBackground());
  InsideBorder::roundedRect(painter, pill, pill.height() / 2,
                            plain ? Colour::srgb(SeriousPalette::borderHex) : Palette::ink(),
                            plain ? plainBorderWidth : dessertBorderWidth);

  const double dotSide = 6.5 * scale;
  const QRectF dot(pill.left() + 4 * scale, pill.center().y() - dotSide / 2, dotSide, dotSide);
  InsideBorder::dot(painter, dot, Palette::dot(state),
                    plain ? std::nullopt : std::optional(Palette::ink()));
  // What remains up to the right padding is exactly the measured text width, as pillRect() added
  // up the same parts.
  const double textLeft = dot.right() + 2.5 * scale;
  drawTextLine(painter, shownText(), font(theme, scale),
               plain ? Colour::srgb(SeriousPalette::textHex) : Palette::ink(),
               QRectF(textLeft, pill.top(), pill.right() - 4 * scale - textLeft, pill.height()),
               Qt::AlignLeft | Qt::AlignVCenter);
  painter.restore();
}

std::optional<double> StripNameTag::nextUpdate(const ArtEnvironment& environment, double after,
                                               double frameInterval) const {
  // The same condition under which drop() gives 0: a tag that does not move asks for no further
  // frames. The two must stay in step, or the tag would freeze during a drag or repaint for
  // nothing.
  if (theme == AppTheme::serious || !environment.dragState) return std::nullopt;
  return TimelineMode::of(environment).nextUpdate(after, frameInterval);
}
