#pragma once

#include <QToolBar>
#include <QWidget>

// The Corvel window's content: for now an empty area of the window's least size, with no
// toolbar of its own yet.
class CorvelWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CorvelWindow(QWidget* parent = nullptr);

  // The toolbar the frame puts on the window, when the content has one.
  QToolBar* toolBar() const { return nullptr; }
};
