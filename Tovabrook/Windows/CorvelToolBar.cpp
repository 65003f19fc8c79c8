/*
 * Builds a fixed toolbar from one table of wordings and symbols. The constructor makes an action
 * for each button with its icon and what it runs, but without text. The retitling step then picks
 * the wording for the current theme, once at construction and again whenever the theme changes.
 */
#include "Windows/CorvelToolBar.h"

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QSizePolicy>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Style/SymbolIcon.h"

namespace {

// A text of both looks, or of the dessert look with the plain look's own wording.
struct Wording {
  const char* dessert;
  // Null means that the plain look shares the dessert wording, as the settings button does.
  const char* serious = nullptr;

  std::string in(AppTheme theme) const {
    if (theme == AppTheme::serious && serious) return L10n::trc("serious", serious);
    return L10n::tr(dessert);
  }
};

struct Entry {
  Wording label;
  const char* symbol;
  Wording toolTip;
};

// The one place that holds a button's wordings and symbol; the constructor takes the icon from it
// and face() the texts.
Entry entry(CorvelToolBar::Button button) {
  using Button = CorvelToolBar::Button;
  switch (button) {
    case Button::newFriend:
      return {{"새 친구", "새 세션"}, "plus.circle", {"새 세션 만들기"}};
    case Button::pastFriends:
      return {{"지난 친구들", "목록에서 뺀 세션"},
              "clock.arrow.circlepath",
              {"지난 친구들 보기", "목록에서 뺀 세션 보기"}};
    case Button::legend:
      return {{"친구 모습 뜻", "상태 뜻"},
              "questionmark.circle",
              {"친구 모습이 무슨 뜻인지 보기", "상태가 무슨 뜻인지 보기"}};
    case Button::settings:
      return {{"설정"}, "gearshape", {"설정 열기"}};
    case Button::quit:
      return {{"종료"}, "power", {"토바브룩 종료"}};
  }
  return {};
}

}  // namespace

// Label and tooltip fall back separately. For newFriend in the serious theme the label is its own
// "새 세션", while the tooltip has a single wording, "새 세션 만들기", used in both looks.
CorvelToolBar::Face CorvelToolBar::face(Button button, AppTheme theme) {
  const Entry made = entry(button);
  return {made.label.in(theme), made.symbol, made.toolTip.in(theme)};
}

CorvelToolBar::CorvelToolBar(AppModel& model, std::function<void()> newFriend, QWidget* parent)
    : QToolBar(parent), model_(model) {
  setObjectName("corvel-toolbar");
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(iconSide, iconSide));
  // The window's toolbar stays; the frame offers no menu to hide it.
  toggleViewAction()->setVisible(false);
  // Each button in `buttons` needs an entry here, since run.at() throws std::out_of_range for a
  // missing one. A new button also needs its case in entry().
  const std::map<Button, std::function<void()>> run{
      {Button::newFriend, std::move(newFriend)},
      {Button::pastFriends, [this] { model_.openPastFriends(); }},
      {Button::legend, [this] { model_.setShowLegend(true); }},
      {Button::settings, [this] { model_.openSettings(std::nullopt); }},
      {Button::quit, [] { QCoreApplication::quit(); }},
  };
  const QColor ink = palette().color(QPalette::ButtonText);
  for (const Button button : buttons) {
    if (button == Button::legend) {
      // The two groups apart: the second at the trailing end.
      auto* gap = new QWidget(this);
      gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      addWidget(gap);
    }
    QAction* made = addAction(symbolIcon(entry(button).symbol, iconSide, ink), QString());
    // The connection keeps its own copy of the function, so the local map can go when the
    // constructor ends.
    connect(made, &QAction::triggered, this, run.at(button));
    actions_[button] = made;
  }
  // Comes after the loop because it walks `actions_`, which the loop fills; before this the
  // actions have no text.
  retitle();
  connect(&model_.settings(), &AppSettings::themeChanged, this, &CorvelToolBar::retitle);
}

QToolButton* CorvelToolBar::button(Button button) const {
  // The toolbar itself makes the tool button for an action added with addAction(), so the button
  // is looked up through the action rather than stored.
  return qobject_cast<QToolButton*>(widgetForAction(action(button)));
}

void CorvelToolBar::retitle() {
  const AppTheme theme = model_.settings().theme();
  for (const auto& [button, made] : actions_) {
    const Face shown = face(button, theme);
    made->setText(QString::fromStdString(shown.label));
    made->setToolTip(QString::fromStdString(shown.toolTip));
  }
}
