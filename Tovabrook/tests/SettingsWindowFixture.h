#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QImage>

#include "App/LiveStripAccess.h"
#include "ModelFixture.h"
#include "SettingsWindow/SettingsView.h"
#include "Strip/HideShortcut/StripHideShortcut.h"
#include "WidgetPictures.h"

// The settings window of a fixture's model, made through the app's windows as the app makes it,
// with a hide shortcut whose permission the test answers, a strip that the display can or cannot
// show, and a quit that is only counted. The test shapes `fixture` before the first `window()`.
class SettingsWindowFixture {
  struct Ear : InputSource {};

  std::unique_ptr<ModelFixture> owned_;
  std::unique_ptr<StripHideShortcut> shortcut_;

 public:
  explicit SettingsWindowFixture(nlohmann::json stored = nlohmann::json::object())
      : owned_(std::make_unique<ModelFixture>(std::move(stored))), fixture(*owned_) {
    useLightLook();
  }
  // Over a model fixture that the test keeps, such as a hooks fixture's.
  explicit SettingsWindowFixture(ModelFixture& borrowed) : fixture(borrowed) { useLightLook(); }

  AppModel& model() { return fixture.model(); }
  AppSettings& settings() { return model().settings(); }

  // The window, made and shown on first use through the model's opening.
  QWidget& window() {
    if (!shortcut_) {
      shortcut_ = std::make_unique<StripHideShortcut>(StripHideShortcut::Inputs{
          [this] {
            ++trustChecks;
            return trusted;
          },
          [](InputSource::Sink) -> std::unique_ptr<InputSource> { return std::make_unique<Ear>(); },
          [](InputSource::Sink) -> std::unique_ptr<InputSource> {
            return std::make_unique<Ear>();
          }});
      shortcut_->setSettings(&settings());
      shortcut_->apply();
      shortcut_->watch();
      fixture.appWindows().makers.settingsView = [this](AppModel& shown) -> AppWindows::Window {
        auto view = std::make_unique<SettingsView>(
            shown, std::make_unique<LiveStripAccess>(*shortcut_, stripAvailable),
            [this] { ++quits; });
        view_ = view.get();
        return view;
      };
      model().openSettings();
      QApplication::processEvents();
    }
    return *fixture.appWindows().settings();
  }
  SettingsView& view() {
    window();
    return *view_;
  }
  StripHideShortcut& shortcut() {
    window();
    return *shortcut_;
  }
  // The window sized and drawn as a person sees it, kept under the name.
  QImage picture(const std::string& name, QSize size = {720, 560}) {
    QWidget& shown = window();
    shown.resize(size);
    settle();
    const QImage image = renderOverWhite(shown);
    keepWidgetPicture(image, name);
    return image;
  }
  // Lets replaced panes go and layouts follow.
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  ModelFixture& fixture;
  bool trusted = true;
  int trustChecks = 0;
  bool stripAvailable = true;
  int quits = 0;

 private:
  SettingsView* view_ = nullptr;
};
