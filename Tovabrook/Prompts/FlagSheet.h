#pragma once

#include <functional>

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Prompts/Sheet.h"

// A sheet over a window bound to a flag: while the flag is set and the window shows, the sheet
// is up; clearing the flag closes it, and closing it in any way clears the flag.
class FlagSheet : public QObject {
  Q_OBJECT

 public:
  FlagSheet(QWidget& over, std::function<bool()> flag, std::function<void()> clearFlag,
            Prompts::SheetContent content, QObject* parent = nullptr);

  // The open sheet, if any.
  QDialog* dialog() const { return dialog_; }
  // Brings the sheet in line with the flag; call it when the flag changes or the window shows.
  void follow();
  // Shows an open sheet's content made afresh, the flag left as it is.
  void renew();

 private:
  QWidget& over_;
  std::function<bool()> flag_;
  std::function<void()> clearFlag_;
  Prompts::SheetContent content_;
  QPointer<QDialog> dialog_;
  bool renewing_ = false;
};
