/*
 * Checks that a stays-on-top flag put straight on a widget's platform window is taken off again
 * when the activation of the window or the application changes. The helpers set and read the flag
 * on the QWindow, so the QWidget's own flags do not carry it. The tests show the window first,
 * since windowHandle() is null until a platform window exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "BusWait.h"
#include "CorvelWindowFixture.h"
#include "Windows/WindowConfigurator.h"

namespace {

void setOnTopByHand(QWidget& window) {
  QWindow& platform = *window.windowHandle();
  platform.setFlags(platform.flags() | Qt::WindowStaysOnTopHint);
}

bool onTop(const QWidget& window) {
  return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void changeActivation(QWidget& window) {
  QEvent change(QEvent::ActivationChange);
  QApplication::sendEvent(&window, &change);
}

TEST(WindowConfigurator, AnActivationChangeTakesStaysOnTopOffWithoutMakingTheWindowAgain) {
  QWidget window;
  window.show();
  WindowConfigurator configurator;
  configurator.attach(window);
  setOnTopByHand(window);
  // Changing flags through QWidget::setWindowFlags would hide the window and could replace its
  // native one, so the handle and id from before are compared afterwards.
  const QWindow* platform = window.windowHandle();
  const WId id = window.winId();
  ASSERT_TRUE(onTop(window));
  changeActivation(window);
  EXPECT_FALSE(onTop(window));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.windowHandle(), platform);
  EXPECT_EQ(window.winId(), id);
  EXPECT_TRUE(window.isVisible());

  // So does a change of the application's activation.
  setOnTopByHand(window);
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(onTop(window));
}

TEST(WindowConfigurator, AnOrdinaryWindowIsLeftAlone) {
  QWidget window;
  window.show();
  WindowConfigurator configurator;
  configurator.attach(window);
  const Qt::WindowFlags before = window.windowHandle()->flags();
  EXPECT_FALSE(configurator.apply());
  EXPECT_EQ(window.windowHandle()->flags(), before);
  setOnTopByHand(window);
  // The first call finds the flag and reports a change; the second has nothing left to take off.
  EXPECT_TRUE(configurator.apply());
  EXPECT_FALSE(configurator.apply());
}

TEST(WindowConfigurator, TheCorvelWindowStaysAnOrdinaryWindow) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  setOnTopByHand(*window.frame);
  changeActivation(*window.frame);
  EXPECT_FALSE(onTop(*window.frame));
}

}  // namespace
