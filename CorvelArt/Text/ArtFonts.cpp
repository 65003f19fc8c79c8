/*
 * Turns a design, a weight and a pixel size into a QFont without keeping any state. The nine
 * weights are first reduced to a face the design has, and only that face's weight is passed to Qt.
 * The design's own family is listed before the emoji one, so the emoji family is used just for
 * glyphs the first lacks.
 */
#include "Text/ArtFonts.h"

#include <QString>
#include <QStringList>

namespace ArtFonts {
namespace {

QFont::Weight qtWeight(Face face) {
  switch (face) {
    case Face::light:
      return QFont::Light;
    case Face::regular:
      return QFont::Normal;
    case Face::bold:
      return QFont::Bold;
    case Face::extraBold:
      return QFont::ExtraBold;
  }
  return QFont::Normal;
}

std::string_view family(Design design) {
  switch (design) {
    case Design::rounded:
      return roundedFamily;
    case Design::standard:
      return standardFamily;
    case Design::monospaced:
      return monospacedFamily;
  }
  return standardFamily;
}

QString qtFamily(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// Only the rounded design keeps light and extra bold apart: black gives extraBold there but bold
// in the other two, and thin gives light there but regular elsewhere.
Face face(Design design, Weight weight) {
  const bool rounded = design == Design::rounded;
  switch (weight) {
    case Weight::ultraLight:
    case Weight::thin:
    case Weight::light:
      return rounded ? Face::light : Face::regular;
    case Weight::regular:
    case Weight::medium:
      return Face::regular;
    case Weight::semibold:
    case Weight::bold:
      return Face::bold;
    case Weight::heavy:
    case Weight::black:
      return rounded ? Face::extraBold : Face::bold;
  }
  return Face::regular;
}

// The size goes in as pixels and is set as points: 12 pixels become 12 * 72 / 96 = 9 points.
QFont font(Design design, Weight weight, double size) {
  QFont made;
  made.setFamilies({qtFamily(family(design)), qtFamily(emojiFamily)});
  made.setWeight(qtWeight(face(design, weight)));
  // Qt keeps 96 logical dots per inch on every device the art paints on, and pixel sizes are
  // whole numbers only.
  made.setPointSizeF(size * 72 / 96);
  made.setHintingPreference(QFont::PreferNoHinting);
  return made;
}

}  // namespace ArtFonts
