/*
 * Lays out a warning symbol and a wrapping message in the theme's error colour. hold sets the text
 * and the visibility together, while setMessage alone leaves the visibility as it is.
 */
#include "SettingsWindow/ErrorLine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

QColor ErrorLine::colour(AppTheme theme) {
  return theme == AppTheme::dessert ? Theme::danger() : Colour::srgb(SeriousPalette::troubleHex);
}

ErrorLine::ErrorLine(const QString& message, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      symbol_(new SymbolMark("exclamationmark.triangle.fill", symbolSize, colour(theme), this)),
      message_(new QLabel(message, this)) {
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setFont(textStyleFont(TextStyle::callout));
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, colour(theme));
  message_->setPalette(palette);
  // Ignored keeps a long message from widening the pane; it wraps to the width it is given, and
  // heightForWidth lets the layout ask how tall that makes it.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  message_->setSizePolicy(policy);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  // Top alignment keeps the symbol beside the first line when the message wraps.
  row->addWidget(symbol_, 0, Qt::AlignTop);
  row->addWidget(message_, 1);
}

void ErrorLine::setMessage(const QString& message) { message_->setText(message); }

// Presence decides, not content: an empty string still shows the line, with the symbol alone.
void ErrorLine::hold(const std::optional<std::string>& message) {
  setMessage(message ? QString::fromStdString(*message) : QString());
  setVisible(message.has_value());
}
