#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QRect>
#include <QWidget>

#include "Time/SteadySeconds.h"

// The frameless panel that a click on the tray icon opens, holding the content the menu bar
// registers. It hides on focus loss, Escape and a second click on the icon. Main thread only.
class TrayPanel : public QWidget {
  Q_OBJECT

 public:
  using ContentMaker = std::function<std::unique_ptr<QWidget>()>;
  // Monotonic seconds.
  using Clock = std::function<double()>;

  // A click that lands this soon after the panel lost focus is the click that took the focus
  // away: the tray host may take it before telling the app of the click.
  static constexpr double secondClickWindow = 0.3;

  explicit TrayPanel(Clock clock = SteadySeconds::now, QWidget* parent = nullptr);

  // The content is made on the first click that opens the panel, then kept.
  void setContentMaker(ContentMaker maker);
  bool hasContent() const { return static_cast<bool>(maker_) || content_; }
  QWidget* content() const { return content_; }

  // Opens the panel at the anchor (see PanelPlacement) on the screen that holds it, or hides it
  // when it is open or this click just took its focus. Without content it does nothing.
  void toggle(const QRect& anchor);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void open(const QRect& anchor);

  Clock clock_;
  ContentMaker maker_;
  QWidget* content_ = nullptr;
  // When focus loss last hid the panel.
  std::optional<double> lostFocusAt_;
};
