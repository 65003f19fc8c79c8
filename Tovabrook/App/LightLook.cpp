/*
 * Gives the application the Fusion style and that style's own palette, or changes nothing when Qt
 * cannot create it.
 */
#include "App/LightLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace LightLook {

void apply() {
  QStyle* fusion = QStyleFactory::create("Fusion");
  if (!fusion) return;
  QApplication::setStyle(fusion);
  QApplication::setPalette(fusion->standardPalette());
}

}  // namespace LightLook
