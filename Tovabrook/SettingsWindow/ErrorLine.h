#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QString>
#include <QWidget>

#include "L10n/AppTheme.h"

class QLabel;
class SymbolMark;

// A failure said under the control that caused it: the filled warning triangle and the message,
// as plain text, in the look's error colour.
class ErrorLine : public QWidget {
  Q_OBJECT

 public:
  static constexpr double symbolSize = 13;
  static constexpr int spacing = 5;

  // Theme::danger() in the dessert look, the plain look's own red in the other.
  static QColor colour(AppTheme theme);

  ErrorLine(const QString& message, AppTheme theme, QWidget* parent = nullptr);

  void setMessage(const QString& message);
  // Shows the message while there is one, and hides the line while there is none.
  void hold(const std::optional<std::string>& message);
  QLabel* message() const { return message_; }
  SymbolMark* symbol() const { return symbol_; }

 private:
  SymbolMark* symbol_;
  QLabel* message_;
};
