/*
 * Turns a symbol's name into a path, a painted shape or an image. A name is looked up in a
 * constant table of function pointers, and the builder found there makes the path anew on each
 * request, since nothing is cached here. Painting goes through the outline, and the image is made
 * by painting into a transparent bitmap, so the three agree on which names exist and on the shape.
 * An unknown name is an ordinary result, reported as an empty optional, false or a null image.
 */
#include "Symbols/Symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QPainter>

#include "Symbols/SymbolDrawings.h"

namespace Symbols {
namespace {

using Builder = QPainterPath (*)();

// Adding a symbol: its builder in Drawings/ and one line here.
constexpr std::array table{
    std::pair{std::string_view("questionmark.circle"), &SymbolDrawings::questionmarkCircle},
    std::pair{std::string_view("terminal.fill"), &SymbolDrawings::terminalFill},
    std::pair{std::string_view("square.stack.3d.up.fill"), &SymbolDrawings::squareStack3dUpFill},
    std::pair{std::string_view("macwindow"), &SymbolDrawings::macwindow},
    std::pair{std::string_view("chevron.left.forwardslash.chevron.right"),
              &SymbolDrawings::chevronLeftForwardslashChevronRight},
    std::pair{std::string_view("macwindow.on.rectangle"), &SymbolDrawings::macwindowOnRectangle},
    std::pair{std::string_view("antenna.radiowaves.left.and.right"),
              &SymbolDrawings::antennaRadiowavesLeftAndRight},
    std::pair{std::string_view("checkmark.square.fill"), &SymbolDrawings::checkmarkSquareFill},
    std::pair{std::string_view("square"), &SymbolDrawings::square},
    std::pair{std::string_view("sparkles"), &SymbolDrawings::sparkles},
    std::pair{std::string_view("person.2"), &SymbolDrawings::person2},
    std::pair{std::string_view("chevron.down"), &SymbolDrawings::chevronDown},
    std::pair{std::string_view("chevron.up"), &SymbolDrawings::chevronUp},
    std::pair{std::string_view("eye.slash"), &SymbolDrawings::eyeSlash},
    std::pair{std::string_view("moon.zzz.fill"), &SymbolDrawings::moonZzzFill},
    std::pair{std::string_view("hand.wave.fill"), &SymbolDrawings::handWaveFill},
    std::pair{std::string_view("arrow.uturn.backward"), &SymbolDrawings::arrowUturnBackward},
    std::pair{std::string_view("exclamationmark.bubble.fill"),
              &SymbolDrawings::exclamationmarkBubbleFill},
    std::pair{std::string_view("exclamationmark.triangle"),
              &SymbolDrawings::exclamationmarkTriangle},
    std::pair{std::string_view("exclamationmark.triangle.fill"),
              &SymbolDrawings::exclamationmarkTriangleFill},
    std::pair{std::string_view("hourglass"), &SymbolDrawings::hourglass},
    std::pair{std::string_view("info.circle.fill"), &SymbolDrawings::infoCircleFill},
    std::pair{std::string_view("info.circle"), &SymbolDrawings::infoCircle},
    std::pair{std::string_view("rectangle.badge.minus"), &SymbolDrawings::rectangleBadgeMinus},
    std::pair{std::string_view("rectangle.badge.plus"), &SymbolDrawings::rectangleBadgePlus},
    std::pair{std::string_view("house.fill"), &SymbolDrawings::houseFill},
    std::pair{std::string_view("eye.slash.fill"), &SymbolDrawings::eyeSlashFill},
    std::pair{std::string_view("xmark"), &SymbolDrawings::xmark},
    std::pair{std::string_view("clock.arrow.circlepath"), &SymbolDrawings::clockArrowCirclepath},
    std::pair{std::string_view("photo"), &SymbolDrawings::photo},
    std::pair{std::string_view("eye"), &SymbolDrawings::eye},
    std::pair{std::string_view("bell"), &SymbolDrawings::bell},
    std::pair{std::string_view("link"), &SymbolDrawings::link},
    std::pair{std::string_view("timer"), &SymbolDrawings::timer},
    std::pair{std::string_view("arrow.down.circle"), &SymbolDrawings::arrowDownCircle},
    std::pair{std::string_view("folder.fill"), &SymbolDrawings::folderFill},
    std::pair{std::string_view("hand.raised.fill"), &SymbolDrawings::handRaisedFill},
    std::pair{std::string_view("arrow.right.circle.fill"), &SymbolDrawings::arrowRightCircleFill},
    std::pair{std::string_view("sun.max.fill"), &SymbolDrawings::sunMaxFill},
    std::pair{std::string_view("play.circle"), &SymbolDrawings::playCircle},
    std::pair{std::string_view("stop.circle"), &SymbolDrawings::stopCircle},
    std::pair{std::string_view("pencil"), &SymbolDrawings::pencil},
    std::pair{std::string_view("minus.circle"), &SymbolDrawings::minusCircle},
    std::pair{std::string_view("plus.circle"), &SymbolDrawings::plusCircle},
    std::pair{std::string_view("gearshape"), &SymbolDrawings::gearshape},
    std::pair{std::string_view("power"), &SymbolDrawings::power},
    std::pair{std::string_view("plus.circle.fill"), &SymbolDrawings::plusCircleFill},
    std::pair{std::string_view("checkmark.circle.fill"), &SymbolDrawings::checkmarkCircleFill},
    std::pair{std::string_view("checkmark.seal.fill"), &SymbolDrawings::checkmarkSealFill},
    std::pair{std::string_view("wifi"), &SymbolDrawings::wifi},
    std::pair{std::string_view("battery.75percent"), &SymbolDrawings::battery75Percent},
    std::pair{std::string_view("magnifyingglass"), &SymbolDrawings::magnifyingglass},
    std::pair{std::string_view("switch.2"), &SymbolDrawings::switch2},
    std::pair{std::string_view("globe"), &SymbolDrawings::globe},
    std::pair{std::string_view("envelope.fill"), &SymbolDrawings::envelopeFill},
    std::pair{std::string_view("bubble.left.fill"), &SymbolDrawings::bubbleLeftFill},
    std::pair{std::string_view("note.text"), &SymbolDrawings::noteText},
    std::pair{std::string_view("trash.fill"), &SymbolDrawings::trashFill},
    std::pair{std::string_view("line.3.horizontal.decrease.circle"),
              &SymbolDrawings::line3HorizontalDecreaseCircle},
};

// Walks the table from the front and compares whole names, case included, so "Eye" does not find
// "eye". Were a name listed twice, the first entry would win. Only the pointer is returned; no
// drawing is built yet.
std::optional<Builder> builder(std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [name](const auto& entry) { return entry.first == name; });
  // The end iterator must not be dereferenced, so the miss is turned into an empty optional first.
  if (found == table.end()) return std::nullopt;
  return found->second;
}

}  // namespace

// Costs a table search but builds no path, which makes it cheaper than asking for the outline and
// dropping it.
bool has(std::string_view name) { return builder(name).has_value(); }

// Runs the builder on every call. A caller that paints the same symbol many times can keep the
// returned path, which is in design units and independent of size and colour.
std::optional<QPainterPath> outline(std::string_view name) {
  const std::optional<Builder> build = builder(name);
  if (!build) return std::nullopt;
  // The first dereference opens the optional, the parentheses then call the function it holds.
  return (*build)();
}

// Maps the design square onto the largest centred square of the rectangle. For a rectangle 30 wide
// and 20 high at the origin, the side is 20, the scale 1 and the drawing starts at x = 15 - 10 =
// 5, y = 0.
bool paint(QPainter& painter, std::string_view name, const QRectF& rect, const QColor& colour) {
  const std::optional<QPainterPath> drawing = outline(name);
  // Returning before save() keeps the painter's state stack balanced, as restore() is not reached
  // on this path.
  if (!drawing) return false;
  // The shorter side decides, so the symbol keeps its proportions and stays inside the rectangle
  // in both directions.
  const double side = std::min(rect.width(), rect.height());
  const double scale = side / designSize;
  // The caller's transform and render hints come back with restore(), so several symbols can be
  // painted in a row without affecting each other.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Moves before scaling, so the offset counts in the caller's units. After scale() the same
  // offset would be multiplied by the scale too.
  painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
  painter.scale(scale, scale);
  painter.fillPath(*drawing, colour);
  painter.restore();
  return true;
}

// `size` is in points and the bitmap in pixels: size 10 at ratio 1.25 asks for 12.5 pixels and
// gets 13, while the symbol is still painted into a 10 by 10 point square.
QImage image(std::string_view name, double size, const QColor& colour, double ratio) {
  // Checked up front because paint() would find the name missing only after a blank bitmap had
  // been made, and the caller could not tell that from a real image.
  if (!has(name)) return {};
  // Rounded up, so that a fractional size does not lose its last row and column.
  const int pixels = static_cast<int>(std::ceil(size * ratio));
  QImage made(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is opened, so that the painter's coordinates are points and the
  // rectangle below needs no ratio.
  made.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels, and the symbol covers only some of them.
  made.fill(Qt::transparent);
  QPainter painter(&made);
  paint(painter, name, QRectF(0, 0, size, size), colour);
  return made;
}

}  // namespace Symbols
