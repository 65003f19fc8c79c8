/*
 * Sets a wrapping label in a row, after a symbol when one is named, and keeps the style, name and
 * theme needed to restyle them. The constructor ends in setTheme(), so the first look and later
 * ones are made the same way.
 */
#include "Onboarding/OnboardingText.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>

#include "Style/SymbolMark.h"
#include "Style/ThemeFont.h"

OnboardingText::OnboardingText(const QString& text, Style style, AppTheme theme,
                               std::string_view symbol, QWidget* parent)
    : QWidget(parent), style_(style), symbolName_(symbol), theme_(theme), label_(new QLabel(text)) {
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  // The label asks for no width of its own and derives its height from the width it gets, so a
  // long text wraps instead of widening the page.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  label_->setSizePolicy(policy);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(style_.indent, 0, 0, 0);
  row->setSpacing(symbolSpacing);
  if (!symbolName_.empty()) {
    // Rounded up to a whole number: a 12.5 text asks for 13.
    symbol_ = new SymbolMark(symbolName_, std::ceil(style_.size), {});
    row->addWidget(symbol_, 0, Qt::AlignTop);
  }
  row->addWidget(label_, 1);
  setTheme(theme);
}

void OnboardingText::setText(const QString& text) { label_->setText(text); }

QString OnboardingText::text() const { return label_->text(); }

void OnboardingText::setSymbol(std::string_view name) {
  symbolName_ = name;
  // A text made without a symbol has no mark to change; it only keeps the name.
  if (symbol_) symbol_->setSymbol(symbolName_, OnboardingLook::colour(style_.role, theme_));
}

void OnboardingText::setTheme(AppTheme theme) {
  theme_ = theme;
  const QColor colour = OnboardingLook::colour(style_.role, theme);
  label_->setFont(style_.monospaced
                      ? ArtFonts::font(ArtFonts::Design::monospaced, style_.weight, style_.size)
                      : themeFont(theme, style_.size, style_.weight));
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, colour);
  label_->setPalette(palette);
  if (!symbol_) return;
  symbol_->setSymbol(symbolName_, colour);
  // Centred on the first line, however the text wraps.
  symbol_->setFixedHeight(QFontMetrics(label_->font()).height());
}
