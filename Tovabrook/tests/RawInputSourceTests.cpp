/*
 * Checks how raw X input becomes tap readings, first on hand-built events and then on a running X
 * server. The first test passes events straight to RawInputSource::read with a made-up keyboard
 * map and compares the optional reading. The second fakes key presses through XTEST and lets a
 * StripHideShortcut with a real source act on a settings fixture. What the source receives is
 * handled in the Qt event loop, so each group of taps is followed by a settle() before its result
 * is checked.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

#include "Platform/LocalInputSource.h"
#include "Platform/X11/RawInputSource.h"
#include "PrivateXServer.h"
#include "SettingsFixture.h"
#include "Strip/HideShortcut/StripHideShortcut.h"

namespace {

using Kind = TapEvent::Kind;
using Reading = RawInputSource::Reading;

// The extension number the hand-built events carry. read() is handed the same one, so an event
// with 132 counts as another extension's.
constexpr std::uint8_t opcode = 131;

// Keycodes 8 to 14: Control_L, Control_R, Shift_L, a, Caps_Lock, Super_L, and one whose first
// column is empty but whose second holds ISO_Level3_Shift.
KeyboardMap fakeKeys() {
  // The map starts at keycode 8 with two columns a keycode, so keycode k sits at index 2 * (k -
  // 8): keycode 14 finds 0 at index 12 and 0xfe03 at 13. The last keycode held is 14, which puts
  // 200 off the table.
  return {8, 2, {0xffe3, 0, 0xffe4, 0, 0xffe1, 0, 0x61, 0x41, 0xffe5, 0, 0xffeb, 0, 0, 0xfe03}};
}

// Serves for button and motion events as well as keys, since the raw event structs of XInput lay
// out the fields set here alike. What isn't set stays zero.
xcb_input_raw_key_press_event_t rawEvent(std::uint16_t type, std::uint32_t detail,
                                         std::uint32_t flags = 0, std::uint8_t extension = opcode) {
  xcb_input_raw_key_press_event_t event{};
  event.response_type = XCB_GE_GENERIC;
  event.extension = extension;
  event.event_type = type;
  event.time = 5000;
  event.detail = detail;
  event.flags = flags;
  return event;
}

std::optional<Reading> read(const xcb_input_raw_key_press_event_t& event) {
  // read() takes the generic event that xcb hands out, so the event goes in under that type and
  // must be recognised by its header fields.
  return RawInputSource::read(reinterpret_cast<const xcb_generic_event_t&>(event), opcode,
                              fakeKeys());
}

TEST(RawInputSource, ReadsEachRawEventAsItsKindAlone) {
  struct Case {
    const char* name;
    xcb_input_raw_key_press_event_t event;
    // Empty where the event must give no reading at all.
    std::optional<Kind> kind;
  };
  // Releases count for modifiers but not for letters, and buttons 4 to 7 are the wheel, so 3 and 8
  // test both sides of that range.
  const std::vector<Case> cases = {
      {"left Control down", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 8), Kind::controlPressed},
      {"right Control up", rawEvent(XCB_INPUT_RAW_KEY_RELEASE, 9), Kind::controlReleased},
      {"Shift down", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 10), Kind::modifierPressed},
      {"Super up", rawEvent(XCB_INPUT_RAW_KEY_RELEASE, 13), Kind::modifierReleased},
      {"AltGr from the second column", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 14),
       Kind::modifierPressed},
      {"a letter down", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 11), Kind::keyPressed},
      {"a letter up", rawEvent(XCB_INPUT_RAW_KEY_RELEASE, 11), std::nullopt},
      {"a keycode off the table", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 200), Kind::keyPressed},
      {"Caps Lock", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 12), std::nullopt},
      {"a repeat of Control",
       rawEvent(XCB_INPUT_RAW_KEY_PRESS, 8, XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT), std::nullopt},
      {"button 1", rawEvent(XCB_INPUT_RAW_BUTTON_PRESS, 1), Kind::clicked},
      {"button 3", rawEvent(XCB_INPUT_RAW_BUTTON_PRESS, 3), Kind::clicked},
      {"the wheel", rawEvent(XCB_INPUT_RAW_BUTTON_PRESS, 4), std::nullopt},
      {"the wheel sideways", rawEvent(XCB_INPUT_RAW_BUTTON_PRESS, 7), std::nullopt},
      {"button 8", rawEvent(XCB_INPUT_RAW_BUTTON_PRESS, 8), Kind::clicked},
      {"another extension", rawEvent(XCB_INPUT_RAW_KEY_PRESS, 8, 0, opcode + 1), std::nullopt},
      {"raw motion", rawEvent(XCB_INPUT_RAW_MOTION, 0), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto reading = read(c.event);
    // A reading must also carry the event's own time, the 5000 set by rawEvent.
    if (c.kind)
      EXPECT_EQ(reading, (Reading{*c.kind, 5000})) << c.name;
    else
      EXPECT_EQ(reading, std::nullopt) << c.name;
  }
  // A core key press is no generic event, so it must be turned down by its response type before
  // any XInput field is looked at.
  xcb_generic_event_t core{};
  core.response_type = XCB_KEY_PRESS;
  EXPECT_EQ(RawInputSource::read(core, opcode, fakeKeys()), std::nullopt);
}

// Looks at the first column alone and returns the lowest matching keycode, or 0, which is no valid
// X keycode. The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the
// loop.
xcb_keycode_t keycodeOf(const KeyboardMap& keys, xcb_keysym_t keysym) {
  for (int code = keys.firstKeycode; code < 256; ++code)
    if (keys.keysym(static_cast<xcb_keycode_t>(code)) == keysym)
      return static_cast<xcb_keycode_t>(code);
  return 0;
}

// Input typed on a private X server through XTEST, as a user's keyboard would.
class RawInputOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    connection = server.connect();
    ASSERT_TRUE(connection) << "Xvfb did not start";
    // Keycodes depend on the server's layout, so they are looked up in its own map instead of
    // being fixed.
    const KeyboardMap keys = KeyboardMap::load(connection);
    control = keycodeOf(keys, 0xffe3);
    letter = keycodeOf(keys, 0x61);
    ASSERT_NE(control, 0);
    ASSERT_NE(letter, 0);
  }
  void TearDown() override {
    // GoogleTest runs this even when SetUp stopped at an assertion, hence the null check. It also
    // comes before the server member is destroyed.
    if (connection) xcb_disconnect(connection);
  }

  // Queued with the server's own delay before it, so that the taps' timing does not depend on
  // how busy the machine running the test is.
  void key(std::uint8_t type, xcb_keycode_t code, std::uint32_t afterMilliseconds) {
    xcb_test_fake_input(connection, type, code, afterMilliseconds, XCB_NONE, 0, 0, 0);
    // xcb only buffers the request; without the flush the server might not see it while settle()
    // waits.
    xcb_flush(connection);
  }
  // Each delay counts from the request before it, so two taps in a row press at 80 and 200 ms and
  // release at 120 and 240 ms.
  void tap() {
    key(XCB_KEY_PRESS, control, 80);
    key(XCB_KEY_RELEASE, control, 40);
  }
  void typeLetter() {
    key(XCB_KEY_PRESS, letter, 40);
    key(XCB_KEY_RELEASE, letter, 20);
  }
  // Lets the source read what the server sent, up to `limit` ms or until `done`.
  static void settle(
      int limit, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer waited;
    waited.start();
    // Without a condition this runs for the whole limit, which is how the tests give an unwanted
    // toggle time to show itself.
    while (!done() && waited.elapsed() < limit)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  PrivateXServer server;
  xcb_connection_t* connection = nullptr;
  xcb_keycode_t control = 0;
  xcb_keycode_t letter = 0;
};

// Qt's message handler is a plain function pointer and can't capture, so it reaches the test's
// list through this.
std::vector<std::string>* logged = nullptr;

// Runs one shortcut through three states: setting off, setting on, and off again. While it is on,
// the log is collected to check that typing isn't written there.
TEST_F(RawInputOnX11, DoubleTapsOfControlToggleTheStripAndTypingBetweenLeavesNoTrace) {
  const std::string display = server.display();
  EXPECT_TRUE(RawInputSource::available(display));
  EXPECT_FALSE(RawInputSource::available(""));

  SettingsFixture fixture;
  int attaches = 0;
  // The three callbacks say whether the display can be used, attach to it, and make the local
  // source. Only the second counts in attaches.
  StripHideShortcut shortcut({[display] { return RawInputSource::available(display); },
                              [&](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
                                ++attaches;
                                return RawInputSource::attach(display, std::move(sink));
                              },
                              [](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
                                return std::make_unique<LocalInputSource>(std::move(sink));
                              }});
  shortcut.setSettings(fixture.settings.get());
  shortcut.apply();
  shortcut.watch();

  // Off: no connection of ours, and taps do nothing.
  tap();
  tap();
  // The two taps take 240 ms on the server, so 600 ms leaves room for a wrong reaction.
  settle(600);
  EXPECT_EQ(attaches, 0);
  EXPECT_FALSE(fixture.settings->stripHidden());

  fixture.settings->setHideWithCommandTap(true);
  // Attaching happens within the setter, before any event is processed.
  ASSERT_EQ(attaches, 1);
  EXPECT_TRUE(shortcut.trusted());

  std::vector<std::string> lines;
  logged = &lines;
  // Turns debug output on in each category, so that a message normally filtered out would be
  // caught too.
  QLoggingCategory::setFilterRules("*.debug=true");
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        // The category goes first so the check below can tell the app's lines from Qt's by their
        // start; it may be null.
        logged->push_back(std::string(context.category ? context.category : "") + ": " +
                          text.toStdString());
      });
  tap();
  tap();
  settle(2000, [&] { return fixture.settings->stripHidden(); });
  EXPECT_TRUE(fixture.settings->stripHidden());

  // The strip is hidden by now, so a tap pair wrongly accepted across the letter would show it
  // again.
  tap();
  typeLetter();
  tap();
  settle(1000);
  // The handler writes into the local list, so the old one goes back before that list ends.
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules("");
  EXPECT_TRUE(fixture.settings->stripHidden()) << "a letter between the taps";
  for (const std::string& line : lines)
    EXPECT_EQ(line.rfind("Tovabrook", 0), std::string::npos) << line;

  // Switched off again, two taps must leave the strip as it was, which is hidden.
  fixture.settings->setHideWithCommandTap(false);
  tap();
  tap();
  settle(600);
  EXPECT_TRUE(fixture.settings->stripHidden());
}

}  // namespace
