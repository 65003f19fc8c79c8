/*
 * Measures, places and paints the two-line name tag. The layout step turns the measured name and
 * status text into rectangles relative to the tag's top left, and painting draws into just those
 * rectangles, so the size reported and the picture agree as long as both get the same time and
 * localizer. The status text depends on the time passed in, so a tag with a start time can change
 * its width from one moment to the next. Names are shortened for measuring and drawing but stay
 * whole in the accessibility label.
 */
#include "Tags/NameTag.h"

#include <algorithm>
#include <cmath>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Symbols/Symbols.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"
#include "Text/TruncatedName.h"

namespace {

// All of these are in the tag's own units, before any transform the painter carries.
constexpr double symbolSide = 10;
constexpr double itemSpacing = 4;
constexpr double lineSpacing = 2;
constexpr double dotSide = 8;
constexpr double urgentPaddingX = 6;
constexpr double urgentPaddingY = 1;
constexpr double paddingX = 9;
constexpr double paddingY = 5;
constexpr double cornerRadius = 10;
constexpr double borderWidth = 2;
constexpr double shadowRadius = 2;
constexpr QPointF shadowOffset(0, 2);

QFont nameFont() { return ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, 13); }

QFont statusFont() {
  return ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, 11.5);
}

// A box of the line's height, centred on it.
QRectF centredOn(double left, double width, double height, double lineTop, double lineHeight) {
  return {left, lineTop + (lineHeight - height) / 2, width, height};
}

}  // namespace

std::string NameTag::truncated(std::string_view name) { return Text::truncatedName(name); }

// The returned names have to exist in the Symbols table. Symbols::paint draws nothing for an
// unknown one, and its result is not checked here.
std::string_view NameTag::symbolName(SessionOrigin origin) {
  switch (origin) {
    case SessionOrigin::terminal:
      return "terminal.fill";
    case SessionOrigin::background:
      return "square.stack.3d.up.fill";
    case SessionOrigin::desktop:
      return "macwindow";
    case SessionOrigin::ide:
      return "chevron.left.forwardslash.chevron.right";
    case SessionOrigin::codexApp:
      return "macwindow.on.rectangle";
  }
  // Reached only by a value outside the cases above. Without a default label, a compiler can still
  // warn when a new origin has no case.
  return "terminal.fill";
}

std::string NameTag::statusText(Instant now, const Localizer& localizer) const {
  std::string text = state.label(localizer);
  // Without a start time the label stands alone, with no separator left hanging.
  if (since) text += " · " + CorvelState::elapsedLabel(now - *since, localizer);
  return text;
}

// For a name measuring 40.2 by 16 and a calm status of 60.5 by 14, without the remote mark, the
// lines are 10 + 4 + 41 = 55 and 8 + 4 + 61 = 73 wide. The tag becomes 73 + 18 = 91 by 16 + 2 + 14
// + 10 = 42, and the symbol starts at 9 + (73 - 55) / 2 = 18.
NameTag::Layout NameTag::layout(Instant now, const Localizer& localizer,
                                const TextMeasure& measure) const {
  const QSizeF nameText = measure(truncated(name), nameFont());
  // Widths are rounded up so that the box is never narrower than the text measured for it.
  const double nameWidth = std::ceil(nameText.width());
  const QSizeF statusMeasured = measure(statusText(now, localizer), statusFont());
  const double statusWidth = std::ceil(statusMeasured.width());
  const bool urgent = state.isUrgent();

  const double firstWidth =
      symbolSide + itemSpacing + (rc ? symbolSide + itemSpacing : 0) + nameWidth;
  const double firstHeight = std::max(symbolSide, nameText.height());
  const double secondInnerHeight = std::max(dotSide, statusMeasured.height());
  // The capsule's padding counts only in an urgent state, so becoming urgent makes the tag 2
  // taller, and wider once the second line is the longer one.
  const double secondPadX = urgent ? urgentPaddingX : 0;
  const double secondPadY = urgent ? urgentPaddingY : 0;
  const double secondWidth = dotSide + itemSpacing + statusWidth + 2 * secondPadX;
  const double secondHeight = secondInnerHeight + 2 * secondPadY;
  // The wider line sets the tag's width, and the other is centred under or over it.
  const double contentWidth = std::max(firstWidth, secondWidth);

  Layout made;
  made.size = {contentWidth + 2 * paddingX,
               firstHeight + lineSpacing + secondHeight + 2 * paddingY};

  const double firstTop = paddingY;
  // From here x runs along the line, moving past each part and its gap. The steps must add up to
  // firstWidth, or the line is no longer centred.
  double x = paddingX + (contentWidth - firstWidth) / 2;
  made.symbol = centredOn(x, symbolSide, symbolSide, firstTop, firstHeight);
  x += symbolSide + itemSpacing;
  if (rc) {
    made.antenna = centredOn(x, symbolSide, symbolSide, firstTop, firstHeight);
    x += symbolSide + itemSpacing;
  }
  made.name = centredOn(x, nameWidth, nameText.height(), firstTop, firstHeight);

  const double secondTop = firstTop + firstHeight + lineSpacing;
  const double secondLeft = paddingX + (contentWidth - secondWidth) / 2;
  // The capsule spans the padded second line; the dot and text below are set in by the same
  // padding.
  if (urgent) made.capsule = QRectF(secondLeft, secondTop, secondWidth, secondHeight);
  const double innerTop = secondTop + secondPadY;
  x = secondLeft + secondPadX;
  made.dot = centredOn(x, dotSide, dotSide, innerTop, secondInnerHeight);
  x += dotSide + itemSpacing;
  made.status = centredOn(x, statusWidth, statusMeasured.height(), innerTop, secondInnerHeight);
  return made;
}

void NameTag::paint(QPainter& painter, QPointF topLeft, Instant now,
                    const Localizer& localizer) const {
  // Uses the default text measure, the same one size() uses.
  const Layout parts = layout(now, localizer);
  const QRectF tag(QPointF(), parts.size);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(topLeft);
  // The parts are drawn through the callback's `group` painter, not through `painter`, so that the
  // shadow is made for the tag as a whole.
  ShadowLayer::paint(
      painter, tag,
      [&](QPainter& group) {
        group.fillPath(continuousRoundedRect(tag, cornerRadius), Palette::tagBackground());
        InsideBorder::roundedRect(group, tag, cornerRadius, Palette::ink(), borderWidth);

        QColor symbolInk = Palette::ink();
        // Changes a local copy; the text and borders keep the full ink.
        symbolInk.setAlphaF(0.75f);
        Symbols::paint(group, symbolName(origin), parts.symbol, symbolInk);
        if (parts.antenna) Symbols::paint(group, antennaSymbol, *parts.antenna, Palette::accent());
        drawTextLine(group, truncated(name), nameFont(), Palette::ink(), parts.name,
                     Qt::AlignLeft | Qt::AlignVCenter);

        // The tint goes down before the dot and status, which would otherwise be covered by it.
        // Half the height as radius gives it round ends.
        if (parts.capsule) {
          QColor tint = Palette::dot(state);
          tint.setAlphaF(0.28f);
          group.fillPath(continuousRoundedRect(*parts.capsule, parts.capsule->height() / 2), tint);
        }
        InsideBorder::dot(group, parts.dot, Palette::dot(state), Palette::ink());
        drawTextLine(group, statusText(now, localizer), statusFont(), Palette::ink(), parts.status,
                     Qt::AlignLeft | Qt::AlignVCenter);
      },
      Palette::stickerShadow(), shadowRadius, shadowOffset);
  painter.restore();
}

std::string NameTag::accessibilityLabel(Instant now, const Localizer& localizer) const {
  // Speaks the full name, because the shortening serves only the drawn width.
  return name + ", " + statusText(now, localizer);
}
