/*
 * Makes a button for a theme: the serious one gets a QPushButton with an icon, any other a
 * PillButton that is given the symbol's name. Both come back as QAbstractButton, owned by the
 * parent when there is one.
 */
#include "Style/ThemedButton.h"

#include <QPalette>
#include <QPushButton>

#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/PillButton.h"
#include "Style/SymbolIcon.h"
#include "Style/Theme.h"

namespace {

QPushButton* plainButton(const QString& title, bool prominent, const std::string& symbol,
                         QWidget* parent) {
  auto* button = new QPushButton(title, parent);
  // The icon needs this colour as well, since a finished pixmap does not follow the palette.
  const QColor text = prominent ? QColor(Qt::white) : Colour::srgb(SeriousPalette::textHex);
  // Otherwise the style's own palette stays, and `text` colours just the icon.
  if (prominent) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Colour::srgb(SeriousPalette::textHex));
    palette.setColor(QPalette::ButtonText, text);
    button->setPalette(palette);
  }
  if (!symbol.empty()) {
    // One line of the button's font, so the icon grows with the title.
    const int side = button->fontMetrics().height();
    button->setIcon(symbolIcon(symbol, side, text));
    button->setIconSize(QSize(side, side));
  }
  return button;
}

}  // namespace

QAbstractButton* themedButton(AppTheme theme, const QString& title, bool prominent,
                              const std::string& symbol, QWidget* parent) {
  if (theme == AppTheme::serious) return plainButton(title, prominent, symbol, parent);
  auto* pill = new PillButton(title, Theme::paper(), prominent, parent);
  pill->setSymbol(symbol);
  return pill;
}
