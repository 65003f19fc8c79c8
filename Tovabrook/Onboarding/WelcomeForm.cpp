/*
 * Builds the first-run form over a WelcomeChoices that holds the state, while the widgets mirror
 * it. A click writes to the choices, and their signals come back to set the checkbox or radio
 * button, to restyle the form through applyTheme(), or to run follow(), which settles the status
 * texts, the warning, the hook lines and the buttons. What the three buttons at the foot do is not
 * set here; the form only shows, enables and words them.
 */
#include "Onboarding/WelcomeForm.h"

#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Onboarding/OnboardingParts.h"
#include "Onboarding/OnboardingText.h"
#include "Onboarding/WelcomeChoices.h"
#include "Prompts/DialogKeys.h"
#include "Style/HelpButton.h"
#include "Style/ThemeFont.h"
#include "Update/UpdateCheck.h"

namespace {

using Role = OnboardingLook::Role;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

constexpr double checkSize = 13;

// A checkbox or radio button in the look's font and ink.
void styleChoice(QAbstractButton& button, AppTheme theme) {
  button.setFont(themeFont(theme, checkSize, Weight::medium));
  QPalette palette = button.palette();
  const QColor ink = OnboardingLook::colour(Role::ink, theme);
  // Styles differ in which of these two colours they draw the text of a checkbox with, so both are
  // set.
  palette.setColor(QPalette::WindowText, ink);
  palette.setColor(QPalette::ButtonText, ink);
  button.setPalette(palette);
}

// Keeps the checkbox and the choice in step both ways; the form's writes are the user's.
void bind(QCheckBox& box, WelcomeChoices& choices, bool (WelcomeChoices::*read)() const,
          void (WelcomeChoices::*write)(bool), void (WelcomeChoices::*changed)()) {
  box.setChecked((choices.*read)());
  // clicked comes from a press and not from setChecked(), so the update below can't loop back, and
  // a tool switched on by the late detection isn't written again as the user's choice.
  QObject::connect(&box, &QAbstractButton::clicked, &choices,
                   [&choices, write](bool on) { (choices.*write)(on); });
  QObject::connect(&choices, changed, &box,
                   [&box, &choices, read] { box.setChecked((choices.*read)()); });
}

}  // namespace

WelcomeForm::WelcomeForm(AppModel& model, WelcomeChoices& choices, HooksHelp hooksHelp,
                         QWidget* parent)
    : OnboardingPage(contentWidth, padding, spacing, parent),
      model_(model),
      choices_(choices),
      hooksHelpText_(std::move(hooksHelp)) {
  // The look comes from the choices and not from the stored settings, so the form previews a theme
  // before it is applied.
  const AppTheme theme = choices_.theme();
  title_ = new OnboardingText(qt(L10n::tr("토바브룩에 어서 와요")), {20, Weight::heavy}, theme);
  stack().addWidget(title_);

  QVBoxLayout* tools = section(L10n::tr("어떤 세션을 볼까요?"));
  // toolRow() fills in the checkbox and status pointers passed to it, so the bind() calls must
  // come after.
  tools->addLayout(toolRow("Claude Code", claudeCheck_, claudeStatus_));
  tools->addLayout(toolRow("Codex", codexCheck_, codexStatus_));
  warning_ = new OnboardingText({}, {12, Weight::bold, Role::warning}, theme);
  tools->addWidget(warning_);
  bind(*claudeCheck_, choices_, &WelcomeChoices::claude, &WelcomeChoices::setClaude,
       &WelcomeChoices::claudeChanged);
  bind(*codexCheck_, choices_, &WelcomeChoices::codex, &WelcomeChoices::setCodex,
       &WelcomeChoices::codexChanged);

  auto* themeRow = new QHBoxLayout;
  themeRow->setSpacing(themeSpacing);
  themeRow->addWidget(rowTitle(L10n::tr("보기 방식")), 0, Qt::AlignVCenter);
  dessert_ = new QRadioButton(qt(AppTheme(AppTheme::dessert).title()));
  serious_ = new QRadioButton(qt(AppTheme(AppTheme::serious).title()));
  // The group keeps the two exclusive: checking one from the themeChanged handler unchecks the
  // other.
  auto* themes = new QButtonGroup(this);
  themes->addButton(dessert_);
  themes->addButton(serious_);
  themeRow->addWidget(dessert_);
  themeRow->addWidget(serious_);
  themeRow->addStretch(1);
  stack().addLayout(themeRow);
  styleChoice(*dessert_, theme);
  styleChoice(*serious_, theme);
  themeButton(theme)->setChecked(true);
  connect(dessert_, &QAbstractButton::clicked, &choices_,
          [this] { choices_.setTheme(AppTheme::dessert); });
  connect(serious_, &QAbstractButton::clicked, &choices_,
          [this] { choices_.setTheme(AppTheme::serious); });
  connect(&choices_, &WelcomeChoices::themeChanged, this, [this] {
    themeButton(choices_.theme())->setChecked(true);
    applyTheme();
  });

  QVBoxLayout* basics = section(L10n::tr("기본 설정"));
  // One row per option: its label, then how to read, write and watch the choice. The update check
  // must stay last, because the code after the loop sets options_.back() apart, with the host's
  // caption under it.
  const struct {
    const char* label;
    bool (WelcomeChoices::*read)() const;
    void (WelcomeChoices::*write)(bool);
    void (WelcomeChoices::*changed)();
  } optionRows[] = {
      {"알림 받기", &WelcomeChoices::notifications, &WelcomeChoices::setNotifications,
       &WelcomeChoices::notificationsChanged},
      {"집고 놓을 때 소리", &WelcomeChoices::sounds, &WelcomeChoices::setSounds,
       &WelcomeChoices::soundsChanged},
      {"이름 보이기", &WelcomeChoices::stripNames, &WelcomeChoices::setStripNames,
       &WelcomeChoices::stripNamesChanged},
      {"로그인할 때 열기", &WelcomeChoices::launchAtLogin, &WelcomeChoices::setLaunchAtLogin,
       &WelcomeChoices::launchAtLoginChanged},
      {"하루 한 번 새 버전 확인", &WelcomeChoices::checkForUpdates,
       &WelcomeChoices::setCheckForUpdates, &WelcomeChoices::checkForUpdatesChanged},
  };
  for (const auto& row : optionRows) {
    QCheckBox* box = check(L10n::tr(row.label));
    bind(*box, choices_, row.read, row.write, row.changed);
    options_.push_back(box);
  }
  // Stops one short of the end: of the five boxes, 0 to 3 go here and 4 goes into the column
  // below. Writing i + 1 on the left avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < options_.size(); ++i) basics->addWidget(options_[i]);
  auto* updates = new QVBoxLayout;
  updates->setSpacing(updateSpacing);
  updates->addWidget(options_.back());
  // Without an update host there is no server to name, and the checkbox stands without a caption.
  if (const std::optional<std::string> host = UpdateCheck::hostName()) {
    hostCaption_ = caption(L10n::tr("하루에 한 번 " + *host +
                                    "에 새 버전을 물어봐요. 앱 버전만 보내고 세션 "
                                    "내용·이름·폴더는 보내지 않아요. 설치는 직접 해요."),
                           captionIndent);
    updates->addWidget(hostCaption_);
  }
  basics->addLayout(updates);

  auto* hooks = new QVBoxLayout;
  hooks->setSpacing(sectionSpacing);
  hooksTitleRow_ = new QHBoxLayout;
  hooksTitleRow_->setSpacing(hooksTitleSpacing);
  hooksTitleRow_->addWidget(rowTitle(L10n::trc("welcome", "훅 추가")), 0, Qt::AlignVCenter);
  // Must run between the title and the stretch: the first call appends the button to the row, and
  // after the stretch it would land at the trailing edge.
  placeHelp();
  hooksTitleRow_->addStretch(1);
  hooks->addLayout(hooksTitleRow_);
  hooks->addWidget(caption(L10n::tr("승인을 기다리는지 바로 알려면 필요해요.")));
  claudeHookLine_ = caption(
      L10n::tr("Claude: ~/.claude/settings.json에 토바브룩 항목만 더해요. 원본은 백업해요."),
      hookLineIndent);
  codexHookLine_ =
      caption(L10n::tr("Codex: ~/.codex/hooks.json에 토바브룩 항목만 더해요. 원본은 백업해요."),
              hookLineIndent);
  hooks->addWidget(claudeHookLine_);
  hooks->addWidget(codexHookLine_);
  stack().addLayout(hooks);

  errors_ = new QVBoxLayout;
  errors_->setSpacing(sectionSpacing);
  stack().addLayout(errors_);

  withoutHooks_ = OnboardingParts::button(L10n::tr("훅 없이 시작"));
  start_ = OnboardingParts::button(L10n::tr("시작하기"));
  close_ = OnboardingParts::button(L10n::tr("닫기"));
  stack().addLayout(OnboardingParts::trailingRow({withoutHooks_, start_, close_}));
  keys_ = new DialogKeys(*this, withoutHooks_, start_);

  // Only these signals change what follow() shows; the theme has its own handler, and the other
  // options show in their own checkboxes alone.
  for (const auto changed : {&WelcomeChoices::claudeChanged, &WelcomeChoices::codexChanged,
                             &WelcomeChoices::claudeFoundChanged,
                             &WelcomeChoices::codexFoundChanged, &WelcomeChoices::appliedChanged})
    connect(&choices_, changed, this, &WelcomeForm::follow);
  // Needs the status texts, hook lines, buttons and keys_ in place, so it comes after all of them
  // are made.
  follow();
}

QHBoxLayout* WelcomeForm::toolRow(const char* name, QCheckBox*& box, OnboardingText*& status) {
  auto* row = new QHBoxLayout;
  box = check(name);
  // Both tools' boxes get the same width, so their status texts start at the same place.
  box->setFixedWidth(toolWidth);
  row->addWidget(box, 0, Qt::AlignVCenter);
  status = new OnboardingText({}, {12, Weight::medium, Role::secondary}, choices_.theme());
  row->addWidget(status, 1, Qt::AlignVCenter);
  return row;
}

QCheckBox* WelcomeForm::check(const std::string& label) {
  auto* box = new QCheckBox(qt(label));
  styleChoice(*box, choices_.theme());
  return box;
}

OnboardingText* WelcomeForm::caption(const std::string& text, int indent) {
  return new OnboardingText(qt(text), {11.5, Weight::medium, Role::secondary, indent},
                            choices_.theme());
}

OnboardingText* WelcomeForm::rowTitle(const std::string& text) {
  auto* title = new OnboardingText(qt(text), {13, Weight::bold}, choices_.theme());
  // One line as wide as it reads, beside the row's controls.
  title->label()->setWordWrap(false);
  // Replaces the policy OnboardingText gives its label, which asks for no width and would let the
  // row squeeze the title.
  title->label()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return title;
}

QVBoxLayout* WelcomeForm::section(const std::string& title) {
  auto* column = new QVBoxLayout;
  column->setSpacing(sectionSpacing);
  column->addWidget(new OnboardingText(qt(title), {13, Weight::bold}, choices_.theme()));
  stack().addLayout(column);
  return column;
}

QRadioButton* WelcomeForm::themeButton(AppTheme theme) const {
  return theme == AppTheme::dessert ? dessert_ : serious_;
}

// The layout itself is the record of the rows, so no second list has to be kept in step. An item
// that holds no such text is passed over.
std::vector<OnboardingText*> WelcomeForm::errorRows() const {
  std::vector<OnboardingText*> rows;
  for (int i = 0; i < errors_->count(); ++i)
    if (auto* row = qobject_cast<OnboardingText*>(errors_->itemAt(i)->widget()))
      rows.push_back(row);
  return rows;
}

void WelcomeForm::setErrors(const std::vector<std::string>& errors) {
  // errorRows() returns a list of its own, so the loop holds although each delete takes a row out
  // of errors_. An empty argument just clears the old errors.
  for (OnboardingText* row : errorRows()) delete row;
  for (const std::string& error : errors) {
    auto* row = new OnboardingText(qt(error), {12, Weight::bold, Role::warning}, choices_.theme(),
                                   "exclamationmark.triangle.fill");
    errors_->addWidget(row);
    // Shown now, not at the next turn of the event loop, so that the window fits it at once.
    row->show();
  }
}

void WelcomeForm::follow() {
  const auto found = [](bool yes) {
    return qt(yes ? L10n::tr("이 맥에서 찾았어요") : L10n::tr("이 맥에 없어요"));
  };
  claudeStatus_->setText(found(choices_.claudeFound()));
  codexStatus_->setText(found(choices_.codexFound()));
  // Being chosen is enough, found or not: with neither tool found, ticking Codex hides the warning
  // and enables the start buttons.
  const bool chosen = choices_.claude() || choices_.codex();
  // The text matters only while nothing is chosen. With Claude found but switched off it says that
  // no sessions will show; with neither found it says so and asks for a choice.
  warning_->setText(qt(choices_.claudeFound() || choices_.codexFound()
                           ? L10n::tr("보이는 세션이 없어요")
                           : L10n::tr("이 맥에서 Claude Code나 Codex를 찾지 못했어요. 쓸 도구를 "
                                      "고르면 시작할 수 있어요.")));
  warning_->setVisible(!chosen);
  // A hook line needs both the choice and the tool's folder. The model is asked on each run, so a
  // folder made meanwhile counts from the next signal on.
  claudeHookLine_->setVisible(choices_.claude() && model_.claudeFolderPresent());
  codexHookLine_->setVisible(choices_.codex() && model_.codexFolderPresent());
  const bool applied = choices_.applied();
  // Once the choices are applied, the close button takes the place of both start buttons, and
  // Return and the default go with it.
  withoutHooks_->setVisible(!applied);
  start_->setVisible(!applied);
  close_->setVisible(applied);
  withoutHooks_->setEnabled(chosen);
  start_->setEnabled(chosen);
  keys_->setEnter(applied ? close_ : start_);
  start_->setDefault(!applied);
  close_->setDefault(applied);
}

void WelcomeForm::applyTheme() {
  const AppTheme theme = choices_.theme();
  // Reaches only the OnboardingText children, so the checkboxes and radio buttons are restyled one
  // by one below. Push buttons are left in the platform's look.
  setTheme(theme);
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
      styleChoice(*button, theme);
  placeHelp();
}

// Puts in a help button made for the current look: the first call adds it to the row, later ones
// swap it in where the old one stood, ahead of the stretch.
void WelcomeForm::placeHelp() {
  // The explanation is fixed when the button is made, so a new look takes a new button.
  auto* help = new HelpButton(qt(hooksHelpText_(choices_.theme())));
  if (help_) {
    hooksTitleRow_->replaceWidget(help_, help);
    delete help_;
  } else {
    hooksTitleRow_->addWidget(help, 0, Qt::AlignVCenter);
  }
  // Kept so that the next change of theme finds the button to replace.
  help_ = help;
}
