#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "L10n/AppTheme.h"
#include "Model/WindowOpener.h"
#include "Platform/WindowStates.h"
#include "Windows/ActivationPolicy.h"

class AppModel;
class CloseObserver;
class WelcomeChoices;

// The application model's windows: Corvel, settings and past friends, each made on first use and
// kept (closing only hides it), and the first-run welcome while it is open. The contents come
// from makers that their own parts of the app register. The app owns these and gives them to
// the model, which opens them through its opener. Main thread only.
class AppWindows : public QObject, public WindowOpener {
  Q_OBJECT

 public:
  using Window = std::unique_ptr<QWidget>;

  struct Makers {
    // The whole Corvel window, frame, title and size memory included.
    std::function<Window(AppModel&)> corvel;
    // The contents that this manager hosts in windows of its own.
    std::function<Window(AppModel&)> settingsView;
    std::function<Window(AppModel&, std::function<void()> close)> pastFriendsView;
    // The welcome's form over the choices; `finish` closes the welcome window.
    std::function<Window(AppModel&, WelcomeChoices&, std::function<void()> finish)> welcomeView;
  };

  static constexpr std::string_view corvelID = "corvel";
  static constexpr std::string_view settingsID = "settings";
  static constexpr QSize settingsSize{720, 560};

  // `states` reaches the window manager for the activation policy's taskbar states.
  AppWindows(AppModel& model, std::shared_ptr<WindowStates> states);
  ~AppWindows() override;

  Makers makers;

  QWidget* corvel() const { return corvel_.get(); }
  QWidget* settings() const { return settings_.get(); }
  QWidget* pastFriends() const { return pastFriends_.get(); }
  QWidget* welcome() const { return welcome_ ? welcome_->window.data() : nullptr; }

  // The window the opening operations show, made on first use and kept; none, with one line
  // logged, while its maker is missing.
  QWidget* corvelWindow();
  QWidget* settingsWindow();
  QWidget* pastFriendsWindow();

  // The model's openings: the window brought forward, when there is one.
  void showCorvel() override;
  void showSettings() override;
  void showPastFriends() override;
  void bringWelcomeForward() override;
  // The welcome around the registered form, over choices that live as long as the window and
  // hear the late detection of the tools; without a maker, one line logged and `closed` at once.
  void openWelcome(ToolPresence::Found found, std::function<void()> closed) override;
  void showRecovery(std::vector<Friend> candidates) override;
  void showCodexAsk() override;

  // The Corvel window, not shown: its content under the art environment holder, paused while
  // hidden, titled for the look, first 1100 × 760 and centred, then where it was left. The
  // maker of `makers.corvel` in the running app.
  static Window makeCorvel(AppModel& model);

  // New windows around the registered contents, not shown; none without a maker.
  Window makeSettings();
  Window makePastFriends();

  // Retitles whichever of the Corvel, past-friends and settings windows exist.
  void applyTitles(AppTheme theme) override;
  // The Dock icon's switch, through the app's menus.
  void applyDockIcon(bool show) override;

  // Shows the welcome window around the content, replacing an earlier one. When it is about to
  // close, it records whether the welcome was left unfinished (`applied` false), forgets the
  // window and runs `done`, once.
  void showWelcome(Window content, std::function<bool()> applied, std::function<void()> done);

  // Whether these windows stand in the taskbar with the main menu; every window made here
  // follows it.
  ActivationPolicy& policy() { return policy_; }
  // Hides every window made here; the strip and the tray are not among them.
  void hideAll();

  // Shows the window in front of the others and gives it the focus.
  static void bringForward(QWidget& window);

 private:
  struct Welcome {
    QPointer<QWidget> window;
    CloseObserver* observer;
  };

  QWidget* keep(Window& slot, const std::function<Window()>& make, std::string_view name);

  AppModel& model_;
  ActivationPolicy policy_;
  Window corvel_;
  Window settings_;
  Window pastFriends_;
  std::optional<Welcome> welcome_;
};
