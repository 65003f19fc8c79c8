#pragma once

#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "SettingsWindowFixture.h"
#include "Style/SwitchButton.h"

// Reading and driving the settings window's panes as a person does.
namespace SettingsPaneProbe {

// The pane shown, as the type the test expects.
template <typename Pane>
Pane& shown(SettingsWindowFixture& settings) {
  settings.window();
  SettingsWindowFixture::settle();
  auto* pane = dynamic_cast<Pane*>(settings.view().pane());
  EXPECT_NE(pane, nullptr);
  return *pane;
}

inline std::string text(const QLabel* label) { return label->text().toStdString(); }

inline void click(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The frame of a widget in the window's coordinates.
inline QRect frameIn(const QWidget& window, const QWidget& widget) {
  return QRect(widget.mapTo(&window, QPoint()), widget.size());
}

// Whether the switch is drawn on in the window's picture: its track beside the knob in the
// highlight colour.
inline bool drawnOn(const QImage& picture, const QWidget& window, const SwitchButton& toggle) {
  const QRect frame = frameIn(window, toggle);
  const QColor on = toggle.palette().color(QPalette::Active, QPalette::Highlight);
  return closeTo(pointColour(picture, frame.center().x() - 8, frame.center().y()), on, 12);
}

// The value of a key of the fixture's settings, as the settings domain holds it.
inline nlohmann::json stored(SettingsWindowFixture& settings, const char* key) {
  const auto value = settings.settings().defaults().object(key);
  return value ? *value : nlohmann::json();
}

}  // namespace SettingsPaneProbe
