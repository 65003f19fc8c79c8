#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Escape and Return of a small window's content, each routed to the one button that answers it
// and only while that button is enabled and not hidden: a key whose button is disabled, hidden
// or missing does nothing. The content is not a dialog, so no push button takes Return as its
// auto-default.
class DialogKeys : public QObject {
  Q_OBJECT

 public:
  // Either button may be none. Lives as the content's child.
  DialogKeys(QWidget& content, QAbstractButton* escape, QAbstractButton* enter);

  // Return goes to this button from now on; none makes it do nothing.
  void setEnter(QAbstractButton* enter) { enter_ = enter; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QAbstractButton> escape_;
  QPointer<QAbstractButton> enter_;
};
