/*
 * Builds the menu bar for windows and the menu for the dock, and switches the app between its
 * regular and accessory kinds. The bar is not built once and shared: a maker is registered with
 * the activation policy, which calls it for each window. Menu items act on the model, the window
 * set, or whatever widget has the focus or is active at the moment they are triggered. The model
 * and the window set are held by reference and must outlive the menus.
 */
#include "Windows/AppMenus.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "Art/ActionMenuItem.h"
#include "L10n/L10n.h"
#include "Strip/OverlayMenuItem.h"

namespace AppMenus {
namespace {

QString tr(std::string_view key) { return QString::fromStdString(L10n::tr(key)); }

// The title is translated before it goes through literal. The menu owns the action, and the action
// is also the connection's context, so the callback goes away with it.
QAction* addItem(QMenu& menu, std::string_view title, const QKeySequence& shortcut,
                 std::function<void()> action) {
  QAction* item = menu.addAction(ActionMenuItem::literal(tr(title)));
  item->setShortcut(shortcut);
  QObject::connect(item, &QAction::triggered, item, std::move(action));
  return item;
}

// The edit commands go to the focused widget, when it answers to them.
void toFocus(const char* slot) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  // For "undo" this looks up "undo()" among the widget's own and inherited slots; a focused widget
  // without it, such as a plain button, is left alone.
  if (focus->metaObject()->indexOfSlot(QByteArray(slot).append("()").constData()) < 0) return;
  QMetaObject::invokeMethod(focus, slot);
}

void toActiveWindow(const std::function<void(QWidget&)>& command) {
  // No window is active while another app has the focus, and the command is then dropped.
  if (QWidget* window = QApplication::activeWindow()) command(*window);
}

void showAbout() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, tr("토바브룩"),
                              QString::fromStdString(AppModel::appVersion()), QMessageBox::Ok);
  // Plain text keeps Qt from reading the version string as rich text.
  box->setTextFormat(Qt::PlainText);
  box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  // Nothing here keeps a pointer to the box, so it has to delete itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  AppWindows::bringForward(*box);
}

}  // namespace

// The window may be null, as applyDockIcon passes on a pointer that can be empty or cleared by
// then.
Activation Activation::live() {
  return {[] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
          [](QWidget* window) {
            if (window) AppWindows::bringForward(*window);
          }};
}

void applyDockIcon(bool show, AppModel& model, AppWindows& windows, const Activation& activation) {
  using Kind = ActivationPolicy::Kind;
  ActivationPolicy& policy = windows.policy();
  const Kind wanted = show ? Kind::regular : Kind::accessory;
  if (policy.kind() == wanted) return;
  // Both the active state and the active window are read before the policy changes, since the
  // change may disturb them. The QPointer becomes null if the window is destroyed in between.
  const bool wasActive = activation.isActive();
  const QPointer<QWidget> active = QApplication::activeWindow();
  policy.set(wanted);
  // Going regular registers the maker, in case none was set before. Going accessory needs no such
  // step, as the policy has already taken the bars away.
  if (show) installMainMenu(model, windows);
  if (wasActive) activation.activate(active);
}

void installMainMenu(AppModel& model, AppWindows& windows) {
  // The maker runs now for the adopted windows and again later for new ones, so both references
  // must stay valid as long as the policy holds it.
  windows.policy().setMainMenu([&model, &windows] { return mainMenu(model, windows); });
}

std::unique_ptr<QMenuBar> mainMenu(AppModel& model, AppWindows& windows) {
  auto bar = std::make_unique<QMenuBar>();

  QMenu& app = *bar->addMenu(ActionMenuItem::literal(tr("토바브룩")));
  addItem(app, "토바브룩에 관하여", {}, showAbout);
  app.addSeparator();
  // addAction with a ready-made action does not take ownership, so the menu is passed as its
  // parent.
  app.addAction(new ActionMenuItem(
      tr("설정…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), [&model] { model.openSettings(); },
      &app));
  app.addSeparator();
  addItem(app, "토바브룩 숨기기", QKeySequence(Qt::CTRL | Qt::Key_H),
          [&windows] { windows.hideAll(); });
  addItem(app, "토바브룩 종료", QKeySequence(Qt::CTRL | Qt::Key_Q), QCoreApplication::quit);

  QMenu& edit = *bar->addMenu(ActionMenuItem::literal(tr("편집")));
  addItem(edit, "실행 취소", QKeySequence(Qt::CTRL | Qt::Key_Z), [] { toFocus("undo"); });
  addItem(edit, "실행 복귀", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
          [] { toFocus("redo"); });
  edit.addSeparator();
  addItem(edit, "오려두기", QKeySequence(Qt::CTRL | Qt::Key_X), [] { toFocus("cut"); });
  addItem(edit, "복사하기", QKeySequence(Qt::CTRL | Qt::Key_C), [] { toFocus("copy"); });
  addItem(edit, "붙여넣기", QKeySequence(Qt::CTRL | Qt::Key_V), [] { toFocus("paste"); });
  addItem(edit, "모두 선택", QKeySequence(Qt::CTRL | Qt::Key_A), [] { toFocus("selectAll"); });

  QMenu& window = *bar->addMenu(ActionMenuItem::literal(tr("윈도우")));
  // This and the next item act on the window active at the time of the click, not on one
  // remembered when the bar was built.
  addItem(window, "최소화", QKeySequence(Qt::CTRL | Qt::Key_M),
          [] { toActiveWindow([](QWidget& active) { active.showMinimized(); }); });
  addItem(window, "닫기", QKeySequence(Qt::CTRL | Qt::Key_W),
          [] { toActiveWindow([](QWidget& active) { active.close(); }); });
  return bar;
}

std::unique_ptr<QMenu> dockMenu(AppModel& model) {
  auto menu = std::make_unique<QMenu>();
  // The titles depend on the theme, which is read once per build, so a menu built earlier does not
  // follow a later theme change.
  const AppTheme theme = model.settings().theme();
  const auto add = [&](OverlayMenuItem item, std::function<void()> run) {
    menu->addAction(new ActionMenuItem(QString::fromStdString(item.title(theme)), {},
                                       std::move(run), menu.get()));
  };
  add(OverlayMenuItem::openCorvel, [&model] { model.openCorvel(); });
  add(OverlayMenuItem::pastFriends, [&model] { model.openPastFriends(); });
  add(OverlayMenuItem::settings, [&model] { model.openSettings(); });
  return menu;
}

// Refills the menu just before each showing, so its titles match the theme of that moment.
void followDockMenu(QMenu& menu, AppModel& model) {
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &model] {
    // clear deletes the actions the menu owns, which includes those moved into it the last time.
    menu.clear();
    const std::unique_ptr<QMenu> built = dockMenu(model);
    for (QAction* action : built->actions()) {
      // The temporary menu deletes its children at the end of this handler, so each action must
      // change parent to survive.
      action->setParent(&menu);
      menu.addAction(action);
    }
  });
}

}  // namespace AppMenus
