#pragma once

#include <QAbstractButton>

class QLabel;
class SymbolMark;

// A check of the menu-bar panel: a filled checked square in accent when on, an empty square in
// faded ink when off, then its title. Assistive technology hears a check box worded "켜짐" or
// "꺼짐".
class MenuCheckButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit MenuCheckButton(const QString& title, QWidget* parent = nullptr);

  const SymbolMark* mark() const { return mark_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow(bool on);

  SymbolMark* mark_;
};
