#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QWidget>

#include "L10n/AppTheme.h"
#include "Onboarding/OnboardingLook.h"
#include "Text/ArtFonts.h"

class QLabel;
class SymbolMark;

// One text of the onboarding views, as plain text wrapped onto as many lines as it needs, with
// a symbol before it when one is named: in the theme's font at its size and weight (or the
// monospaced face), in its role's colour. It keeps its style, so a change of theme restyles it.
class OnboardingText : public QWidget {
  Q_OBJECT

 public:
  struct Style {
    double size;
    ArtFonts::Weight weight;
    OnboardingLook::Role role = OnboardingLook::Role::ink;
    int indent = 0;
    bool monospaced = false;
  };

  static constexpr int symbolSpacing = 5;

  OnboardingText(const QString& text, Style style, AppTheme theme, std::string_view symbol = {},
                 QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const;
  // Another symbol of the table before the text, in the same colour.
  void setSymbol(std::string_view name);
  const std::string& symbolName() const { return symbolName_; }
  void setTheme(AppTheme theme);

  const Style& style() const { return style_; }
  QLabel* label() const { return label_; }
  // None without a symbol.
  SymbolMark* symbol() const { return symbol_; }

 private:
  Style style_;
  std::string symbolName_;
  AppTheme theme_;
  SymbolMark* symbol_ = nullptr;
  QLabel* label_;
};
