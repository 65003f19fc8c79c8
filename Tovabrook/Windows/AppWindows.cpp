/*
 * Makes the app's windows and brings them forward on request. Corvel, settings and past friends go
 * through one lazy path: the window already in its slot is returned, or a new one is built and
 * handed to the activation policy. The welcome window goes another way: it is released from unique
 * ownership, watched by a close observer and tracked through a guarded pointer. The recovery and
 * Codex prompts are passed on to functions elsewhere, along with the model.
 */
#include "Windows/AppWindows.h"

#include <utility>

#include <QMainWindow>
#include <QString>

#include "Activity/PauseWhenHidden.h"
#include "Art/ArtEnvironmentHolder.h"
#include "Map/CorvelMap.h"
#include "Model/AppModel.h"
#include "Onboarding/CodexAskPrompt.h"
#include "Onboarding/WelcomeChoices.h"
#include "Platform/OpenLog.h"
#include "PromptWindows/WindowPrompts.h"
#include "Prompts/CloseObserver.h"
#include "Prompts/WindowFrame.h"
#include "Windows/AppMenus.h"
#include "Windows/CorvelFrameMemory.h"
#include "Windows/CorvelWindow.h"
#include "Windows/WindowTitles.h"

namespace {

// The pointer is null when a window's maker is missing, or when no welcome is open; the request
// then does nothing.
void bringForwardAny(QWidget* window) {
  if (window) AppWindows::bringForward(*window);
}

// The size is passed along because a string_view need not end in a null character.
QString text(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

AppWindows::AppWindows(AppModel& model, std::shared_ptr<WindowStates> states)
    : model_(model), policy_(std::move(states)) {}

// showWelcome() gave up unique ownership of its window, so a welcome still open is deleted here.
// The three kept windows go with their unique_ptr members.
AppWindows::~AppWindows() {
  if (welcome_ && welcome_->window) delete welcome_->window.data();
}

// Works on the member slot itself, so a window is made and adopted by the policy once, and later
// calls return the same one. A maker that gives nothing leaves the slot empty, so the next call
// tries again.
QWidget* AppWindows::keep(Window& slot, const std::function<Window()>& make,
                          std::string_view name) {
  if (!slot) {
    slot = make();
    if (slot) policy_.adopt(*slot);
  }
  if (!slot) qCInfo(openLog, "The %s window is not built yet", name.data());
  return slot.get();
}

QWidget* AppWindows::corvelWindow() {
  // The maker is looked up when the window is first wanted, so it can be registered after this
  // object is constructed. Calling an empty std::function would throw, hence the check.
  return keep(
      corvel_, [this] { return makers.corvel ? makers.corvel(model_) : nullptr; }, "Corvel");
}

QWidget* AppWindows::settingsWindow() {
  return keep(
      settings_, [this] { return makeSettings(); }, "settings");
}

QWidget* AppWindows::pastFriendsWindow() {
  return keep(
      pastFriends_, [this] { return makePastFriends(); }, "past friends");
}

void AppWindows::showCorvel() { bringForwardAny(corvelWindow()); }

void AppWindows::showSettings() { bringForwardAny(settingsWindow()); }

void AppWindows::showPastFriends() { bringForwardAny(pastFriendsWindow()); }

void AppWindows::bringWelcomeForward() { bringForwardAny(welcome()); }

AppWindows::Window AppWindows::makeCorvel(AppModel& model) {
  auto window = std::make_unique<QMainWindow>();
  auto content = std::make_unique<CorvelWindow>(model);
  // The toolbar has to be taken before the content is moved into the holder, since `content` is
  // null from then on.
  if (QToolBar* bar = content->toolBar()) window->addToolBar(bar);
  auto* holder = new ArtEnvironmentHolder(std::move(content));
  holder->followReduceMotion(model.reduceMotion());
  window->setCentralWidget(holder);
  auto* pause = new PauseWhenHidden(model.gate(), *window);
  // The present state is handed over first, because the signal connected next reports only later
  // changes.
  holder->setPaused(pause->paused());
  connect(pause, &PauseWhenHidden::pausedChanged, holder, &ArtEnvironmentHolder::setPaused);

  window->setObjectName(text(corvelID));
  window->setWindowTitle(QString::fromStdString(WindowTitles::corvel(model.settings().theme())));
  auto* memory = new CorvelFrameMemory(*window, model.settings());
  // Without a usable saved frame the default size is set before centring, since the centred
  // position depends on the size. The window is still hidden, so these changes do not start the
  // frame memory's save timer.
  if (!memory->restore()) {
    window->resize(static_cast<int>(CorvelMap::defaultWindowSize.width),
                   static_cast<int>(CorvelMap::defaultWindowSize.height));
    WindowFrame::centre(*window);
  }
  return window;
}

AppWindows::Window AppWindows::makeSettings() {
  if (!makers.settingsView) return nullptr;
  auto window = WindowFrame::host(makers.settingsView(model_), WindowTitles::settings(),
                                  WindowFrame::Sizing::resizable);
  window->setObjectName(text(settingsID));
  window->resize(settingsSize);
  WindowFrame::centre(*window);
  return window;
}

AppWindows::Window AppWindows::makePastFriends() {
  if (!makers.pastFriendsView) return nullptr;
  // The view needs its close function before the window around it exists, so the lambda finds the
  // window through the manager when it is called. Closing leaves the window in its slot, ready to
  // be shown again.
  auto close = [manager = QPointer<AppWindows>(this)] {
    if (manager && manager->pastFriends_) manager->pastFriends_->close();
  };
  auto window = WindowFrame::host(makers.pastFriendsView(model_, std::move(close)),
                                  WindowTitles::pastFriends(model_.settings().theme()),
                                  WindowFrame::Sizing::byContent);
  WindowFrame::centre(*window);
  return window;
}

// Windows not made yet are skipped; makeCorvel() and makePastFriends() read the current theme when
// their turn comes.
void AppWindows::applyTitles(AppTheme theme) {
  if (corvel_) corvel_->setWindowTitle(QString::fromStdString(WindowTitles::corvel(theme)));
  if (pastFriends_)
    pastFriends_->setWindowTitle(QString::fromStdString(WindowTitles::pastFriends(theme)));
  if (settings_) settings_->setWindowTitle(QString::fromStdString(WindowTitles::settings()));
}

void AppWindows::applyDockIcon(bool show) { AppMenus::applyDockIcon(show, model_, *this); }

void AppWindows::showWelcome(Window content, std::function<bool()> applied,
                             std::function<void()> done) {
  // The window deletes itself once closed; an earlier one left open keeps its own observer.
  QWidget& shown = *WindowFrame::host(std::move(content), WindowTitles::welcome(),
                                      WindowFrame::Sizing::byContent)
                        .release();
  // The order matters: `applied` is asked while the window and its contents still exist, and
  // deletion is deferred because the window is still closing. `done` runs even when the manager is
  // gone.
  auto* observer = new CloseObserver(shown, [manager = QPointer<AppWindows>(this), &shown,
                                             applied = std::move(applied), done = std::move(done)] {
    if (manager) {
      manager->model_.settings().setWelcomeClosed(!applied());
      // A welcome that was replaced may close later and must not clear its successor's record. If
      // A is open and B is then shown, closing A finds B in `welcome_` and leaves it.
      if (manager->welcome_ && manager->welcome_->window == &shown) manager->welcome_.reset();
    }
    shown.deleteLater();
    done();
  });
  welcome_ = Welcome{&shown, observer};
  policy_.adopt(shown);
  WindowFrame::centre(shown);
  bringForward(shown);
}

void AppWindows::openWelcome(ToolPresence::Found found, std::function<void()> closed) {
  if (!makers.welcomeView) {
    qCInfo(openLog, "The welcome window is not built yet");
    return closed();
  }
  // The form takes the choices by reference, so they are made first, without a parent. They become
  // the content's child below and are deleted with it.
  auto* choices = new WelcomeChoices(found.claude, found.codex);
  // The window does not exist until showWelcome() below, so `finish` looks it up when called.
  auto finish = [manager = QPointer<AppWindows>(this)] {
    if (manager && manager->welcome()) manager->welcome()->close();
  };
  Window content = makers.welcomeView(model_, *choices, std::move(finish));
  choices->setParent(content.get());
  const QPointer<WelcomeChoices> held(choices);
  // The detection may answer after the welcome has closed; the guarded pointer is null by then and
  // the late result is dropped.
  model_.detectTools([held](ToolPresence::Found late) {
    if (held) held->updateFound(late.claude, late.codex);
  });
  // Choices that are already gone count as not applied.
  showWelcome(
      std::move(content), [held] { return held && held->applied(); }, std::move(closed));
}

void AppWindows::showRecovery(std::vector<Friend> candidates) {
  Prompts::showRecovery(model_, std::move(candidates));
}

void AppWindows::showCodexAsk() { Prompts::showCodexAsk(model_); }

void AppWindows::hideAll() {
  for (QWidget* window : policy_.windows()) window->hide();
}

// The window is shown first, since only a visible window can become the active one.
void AppWindows::bringForward(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}
