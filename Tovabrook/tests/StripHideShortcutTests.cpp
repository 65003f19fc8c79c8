/*
 * Feeds control-key events with made-up times to StripHideShortcut and checks which input source
 * it holds, when a double tap toggles the strip's hidden setting and how it reacts when trust is
 * granted. Sources supplies the three inputs the shortcut asks for: a trust check, a desktop
 * source and a local one, with counters for those attached. The last test covers LocalInputSource
 * with events sent to a real window.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QTest>

#include "L10n/Localizer.h"
#include "Platform/LocalInputSource.h"
#include "SettingsFixture.h"
#include "Strip/HideShortcut/StripHideShortcut.h"

namespace {

using Kind = TapEvent::Kind;

// A source that the test feeds by hand, counted while attached.
struct FakeSource final : InputSource {
  FakeSource(Sink heard, int& count) : sink(std::move(heard)), attached(count) { ++attached; }
  // Counts itself out on destruction, so the counters show when the shortcut lets go of a source.
  ~FakeSource() override { --attached; }
  Sink sink;
  // Refers to a counter in Sources, which must outlive the source; the tests declare Sources
  // before the shortcut for that reason.
  int& attached;
};

struct Sources {
  bool trusted = true;
  bool desktopAttaches = true;
  int desktopAttached = 0;
  int localAttached = 0;
  int trustChecks = 0;
  // Not owning: the shortcut holds the source, and the pointer may be used only while that source
  // is attached.
  FakeSource* desktop = nullptr;
  FakeSource* local = nullptr;

  // The callbacks capture this, so the object has to stay in place for as long as the shortcut
  // lives. They read the flags at each call, which lets a test grant trust midway.
  StripHideShortcut::Inputs inputs() {
    return {[this] {
              ++trustChecks;
              return trusted;
            },
            [this](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
              // Null reports that the desktop's source could not be attached.
              if (!desktopAttaches) return nullptr;
              auto source = std::make_unique<FakeSource>(std::move(sink), desktopAttached);
              desktop = source.get();
              return source;
            },
            [this](InputSource::Sink sink) -> std::unique_ptr<InputSource> {
              auto source = std::make_unique<FakeSource>(std::move(sink), localAttached);
              local = source.get();
              return source;
            }};
  }
};

void doubleTap(const InputSource::Sink& sink, double at) {
  // Two taps of 0.1 each: starting at 0, the presses come at 0 and 0.3, the releases at 0.1 and
  // 0.4. The times are only data in the events, so nothing waits.
  for (const double offset : {0.0, 0.3}) {
    sink({Kind::controlPressed, at + offset});
    sink({Kind::controlReleased, at + offset + 0.1});
  }
}

TEST(StripHideShortcut, OffAttachesNothingAndSwitchingItOnAndOffFollowsAtOnce) {
  SettingsFixture fixture;
  Sources sources;
  StripHideShortcut shortcut(sources.inputs());
  shortcut.setSettings(fixture.settings.get());
  shortcut.apply();
  // From here the shortcut follows the setting itself; the test doesn't call apply() again.
  shortcut.watch();
  EXPECT_EQ(sources.desktopAttached + sources.localAttached, 0);
  EXPECT_FALSE(shortcut.pollingTrust());

  fixture.settings->setHideWithCommandTap(true);
  ASSERT_EQ(sources.desktopAttached, 1);
  EXPECT_EQ(sources.localAttached, 0) << "the desktop's source already hears the app's input";
  doubleTap(sources.desktop->sink, 0);
  EXPECT_TRUE(fixture.settings->stripHidden());
  EXPECT_EQ(fixture.stored("stripHidden"), nlohmann::json(true));
  // The same gesture toggles: the first double tap hid the strip, this one brings it back.
  doubleTap(sources.desktop->sink, 1);
  EXPECT_FALSE(fixture.settings->stripHidden());

  fixture.settings->setHideWithCommandTap(false);
  EXPECT_EQ(sources.desktopAttached + sources.localAttached, 0);
  EXPECT_FALSE(shortcut.pollingTrust());
}

TEST(StripHideShortcut, ApplyingAgainForgetsATapBegun) {
  SettingsFixture fixture(nlohmann::json{{"hideWithCommandTap", true}});
  Sources sources;
  StripHideShortcut shortcut(sources.inputs());
  shortcut.setSettings(fixture.settings.get());
  shortcut.apply();
  // Together with the tap after apply() these are the exact times of doubleTap at 0, which does
  // toggle, so only the apply() in between can make the difference.
  sources.desktop->sink({Kind::controlPressed, 0});
  sources.desktop->sink({Kind::controlReleased, 0.1});
  shortcut.apply();
  // Goes through sources.desktop again, which names the newest source if apply() attached another.
  sources.desktop->sink({Kind::controlPressed, 0.3});
  sources.desktop->sink({Kind::controlReleased, 0.4});
  EXPECT_FALSE(fixture.settings->stripHidden());
}

TEST(StripHideShortcut, UntrustedHearsTheAppAloneAndPollsUntilTrusted) {
  SettingsFixture fixture(nlohmann::json{{"hideWithCommandTap", true}});
  Sources sources;
  sources.trusted = false;
  StripHideShortcut shortcut(sources.inputs());
  // Listens from before apply(), so a signal sent while starting up would be counted too.
  QSignalSpy trustedChanges(&shortcut, &StripHideShortcut::trustedChanged);
  shortcut.setSettings(fixture.settings.get());
  shortcut.apply();
  EXPECT_FALSE(shortcut.trusted());
  EXPECT_FALSE(shortcut.available());
  EXPECT_EQ(sources.desktopAttached, 0);
  ASSERT_EQ(sources.localAttached, 1);
  EXPECT_TRUE(shortcut.pollingTrust());
  // Without trust the app's own source still works the shortcut.
  doubleTap(sources.local->sink, 0);
  EXPECT_TRUE(fixture.settings->stripHidden());
  EXPECT_EQ(trustedChanges.count(), 0);

  std::vector<std::string> granted;
  // Qt takes a plain function as message handler, so the lambda below can't capture; it reaches
  // the local list through this static pointer.
  static std::vector<std::string>* lines = nullptr;
  lines = &granted;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        // Keeps other categories out, so the list can be compared as a whole.
        if (std::string(context.category) == "Tovabrook.hide-shortcut")
          lines->push_back(text.toStdString());
      });
  // Nobody tells the shortcut of the grant; it has to find out at its next poll.
  sources.trusted = true;
  QElapsedTimer waited;
  waited.start();
  while (shortcut.pollingTrust() && waited.elapsed() < 3 * StripHideShortcut::trustPollMilliseconds)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // Put back before the checks, as a handler left installed would write to a list that dies with
  // this test.
  qInstallMessageHandler(previous);

  // The loop allows three poll periods so that it can't hang, but the grant must be noticed within
  // about one.
  EXPECT_LE(waited.elapsed(), StripHideShortcut::trustPollMilliseconds + 500);
  EXPECT_FALSE(shortcut.pollingTrust());
  EXPECT_TRUE(shortcut.trusted());
  EXPECT_EQ(trustedChanges.count(), 1);
  EXPECT_EQ(granted, std::vector<std::string>{"accessibility granted"});
  // The desktop's source replaces the local one; with both attached, each tap in the app would be
  // heard twice.
  EXPECT_EQ(sources.desktopAttached, 1);
  EXPECT_EQ(sources.localAttached, 0);
}

TEST(StripHideShortcut, ADesktopSourceThatCannotAttachLeavesTheAppsOwn) {
  SettingsFixture fixture(nlohmann::json{{"hideWithCommandTap", true}});
  Sources sources;
  sources.desktopAttaches = false;
  StripHideShortcut shortcut(sources.inputs());
  shortcut.setSettings(fixture.settings.get());
  shortcut.apply();
  EXPECT_TRUE(shortcut.trusted());
  EXPECT_EQ(sources.localAttached, 1);
  // Trust is already there, so polling for it could bring nothing more.
  EXPECT_FALSE(shortcut.pollingTrust());
}

TEST(StripHideShortcut, WithoutAModelOrADisplayNothingRunsAndItSaysSo) {
  Sources sources;
  sources.trusted = false;
  StripHideShortcut shortcut(sources.inputs());
  // No settings were given, so apply() has nothing to follow and must attach neither source.
  shortcut.apply();
  shortcut.enabled();
  EXPECT_EQ(sources.desktopAttached + sources.localAttached, 0);
  EXPECT_FALSE(shortcut.pollingTrust());
  EXPECT_FALSE(shortcut.available());
  EXPECT_FALSE(shortcut.trusted());
  EXPECT_FALSE(StripHideShortcut::canOpenAccessibilitySettings());

  // Read from the English table itself, so the wording is checked whatever language is current.
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table);
  EXPECT_EQ(Localizer::english(*table).lookup(StripHideShortcut::unavailableText()),
            "Tovabrook can't see the control key here while you use other apps. It works only "
            "while a Tovabrook window is in front.");
}

TEST(LocalInputSource, HearsEachOfTheAppsOwnEventsOnceInItsKind) {
  std::vector<Kind> heard;
  // Keeps only the kinds, in the order heard; an event reported twice would make the list too
  // long.
  LocalInputSource source([&](const TapEvent& event) { heard.push_back(event.kind); });
  QWindow window;
  window.resize(100, 100);
  window.show();
  QTest::keyPress(&window, Qt::Key_Control);
  QTest::keyRelease(&window, Qt::Key_Control);
  QTest::keyClick(&window, Qt::Key_A);
  QTest::keyClick(&window, Qt::Key_CapsLock);
  QTest::keyPress(&window, Qt::Key_Shift);
  QTest::keyRelease(&window, Qt::Key_Shift);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
  // An ordinary key counts when pressed and not when released, and a mouse press with its release
  // makes one click. Caps Lock has no entry of its own.
  EXPECT_EQ(heard,
            (std::vector<Kind>{Kind::controlPressed, Kind::controlReleased, Kind::keyPressed,
                               Kind::modifierPressed, Kind::modifierReleased, Kind::clicked}));
}

}  // namespace
