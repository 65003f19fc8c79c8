#include "Corvel/NewFriendSheet.h"

#include <filesystem>
#include <utility>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "Corvel/PlainLabel.h"
#include "Corvel/WindowLook.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Platform/FolderChooser.h"
#include "Prompts/DialogKeys.h"
#include "Session/SessionAction.h"
#include "Style/BusySpinner.h"
#include "Style/ElidedLabel.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Text/Text.h"

namespace {

using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

constexpr double folderSymbolSize = 14;
constexpr double failureSymbolSize = 12;
constexpr int spinnerSide = 14;

// The folder's own name, as a name for its session: "blog" for "/work/blog" or "/work/blog/".
std::string lastComponent(const std::string& path) {
  std::filesystem::path folder(path);
  if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
    folder = folder.parent_path();
  const std::string name = folder.filename().string();
  return name.empty() ? path : name;
}

QHBoxLayout* row() {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

NewFriendSheet::NewFriendSheet(AppModel& model, FolderChooser& folders,
                               std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent), model_(model), folders_(folders), dismiss_(std::move(dismiss)) {
  setFixedWidth(fixedWidth);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);

  title_ = plainLabel({}, {}, {}, this);
  stack->addWidget(title_);
  subtitle_ = plainLabel(qt(L10n::tr("고른 폴더에서 새 백그라운드 세션을 열어요.")), {}, {}, this);
  subtitle_->setWordWrap(true);
  stack->addWidget(subtitle_);

  QHBoxLayout* folderRow = row();
  folderMark_ = new SymbolMark("folder.fill", folderSymbolSize, Theme::accent(), this);
  folderRow->addWidget(folderMark_, 0, Qt::AlignVCenter);
  folderLabel_ = new ElidedLabel({}, Qt::ElideMiddle, this);
  folderLabel_->setFont(ArtFonts::font(ArtFonts::Design::monospaced, Weight::regular, 12));
  folderRow->addWidget(folderLabel_, 1);
  choose_ = new QPushButton(qt(L10n::tr("폴더 고르기…")), this);
  folderRow->addWidget(choose_);
  stack->addLayout(folderRow);

  name_ = new QLineEdit(this);
  name_->setAccessibleName(qt(L10n::tr("이름")));
  name_->setPlaceholderText(qt(L10n::tr("예: 블로그-리뉴얼")));
  stack->addWidget(name_);

  auto* remote = new QVBoxLayout;
  remote->setSpacing(2);
  remoteControl_ = new QCheckBox(qt(L10n::tr("원격 제어 켜기")), this);
  remote->addWidget(remoteControl_);
  remoteNote_ = plainLabel(qt(L10n::tr("휴대폰에서 이어서 봐요.")), {}, {}, this);
  remote->addWidget(remoteNote_);
  stack->addLayout(remote);

  failureLine_ = new QWidget(this);
  QHBoxLayout* failureRow = row();
  failureLine_->setLayout(failureRow);
  failureMark_ = new SymbolMark("exclamationmark.bubble.fill", failureSymbolSize, {}, failureLine_);
  failureRow->addWidget(failureMark_, 0, Qt::AlignVCenter);
  failureLabel_ = plainLabel({}, {}, {}, failureLine_);
  failureLabel_->setWordWrap(true);
  failureRow->addWidget(failureLabel_, 1);
  stack->addWidget(failureLine_);

  QHBoxLayout* buttons = row();
  progressLine_ = new QWidget(this);
  QHBoxLayout* progressRow = row();
  progressLine_->setLayout(progressRow);
  spinner_ = new BusySpinner(spinnerSide, progressLine_);
  progressRow->addWidget(spinner_, 0, Qt::AlignVCenter);
  progressLabel_ = plainLabel({}, {}, {}, progressLine_);
  progressRow->addWidget(progressLabel_);
  buttons->addWidget(progressLine_);
  buttons->addStretch(1);
  cancel_ = new QPushButton(qt(L10n::tr("취소")), this);
  buttons->addWidget(cancel_);
  auto* create = new QPushButton(this);
  create->setDefault(true);
  create_ = create;
  buttons->addWidget(create_);
  stack->addLayout(buttons);

  connect(choose_, &QAbstractButton::clicked, this, &NewFriendSheet::chooseFolder);
  connect(cancel_, &QAbstractButton::clicked, this, &NewFriendSheet::dismiss);
  connect(create_, &QAbstractButton::clicked, this, &NewFriendSheet::create);
  connect(name_, &QLineEdit::textChanged, this, &NewFriendSheet::refresh);
  connect(&model_, &AppModel::inFlightChanged, this, &NewFriendSheet::refresh);
  connect(&model_, &AppModel::failuresChanged, this, &NewFriendSheet::refresh);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &NewFriendSheet::applyLook);
  new DialogKeys(*this, cancel_, create_);
  applyLook();
}

bool NewFriendSheet::canCreate() const {
  return folder_ && !Text::trimmedInlineSpace(name_->text().toStdString()).empty() &&
         !model_.inFlight().contains(std::string(AppModel::createKey));
}

void NewFriendSheet::chooseFolder() {
  // The question waits in a loop of its own, in which the sheet may go.
  const QPointer<NewFriendSheet> self(this);
  const std::optional<std::string> chosen = folders_.choose(*this, L10n::tr("고르기"));
  if (!self || !chosen) return;
  folder_ = chosen;
  if (name_->text().isEmpty()) name_->setText(qt(lastComponent(*chosen)));
  refresh();
}

void NewFriendSheet::create() {
  if (!folder_) return;
  const SessionAction action = SessionAction::create(
      *folder_, Text::trimmedInlineSpace(name_->text().toStdString()), remoteControl_->isChecked());
  const QPointer<NewFriendSheet> self(this);
  model_.perform(action, std::nullopt, false, [self](const ActionOutcome& outcome) {
    if (self && outcome.kind() == ActionOutcome::Kind::ok) self->dismiss();
  });
}

void NewFriendSheet::dismiss() {
  if (std::exchange(dismissed_, true)) return;
  if (dismiss_) dismiss_();
}

void NewFriendSheet::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // An old failure belongs to an earlier sheet.
  if (!std::exchange(appeared_, true)) model_.clearFailure(std::string(AppModel::createKey));
}

void NewFriendSheet::applyLook() {
  const WindowLook look{model_.settings().theme()};
  setTextColour(*this, look.ink());
  title_->setText(qt(look.worded("새 친구 데려오기", "새 세션 만들기")));
  title_->setFont(look.font(18, Weight::heavy));
  setTextColour(*title_, look.ink());
  subtitle_->setFont(look.font(12.5, Weight::semibold));
  setTextColour(*subtitle_, look.secondary());
  setTextColour(*folderLabel_, look.ink());
  remoteNote_->setFont(look.font(11.5, Weight::semibold));
  setTextColour(*remoteNote_, look.secondary());
  failureMark_->setSymbol("exclamationmark.bubble.fill", look.danger());
  failureLabel_->setFont(look.font(12, Weight::bold));
  setTextColour(*failureLabel_, look.danger());
  setTextColour(*spinner_, look.ink());
  progressLabel_->setText(qt(look.worded("친구를 부르고 있어요…", "세션을 만들고 있어요…")));
  progressLabel_->setFont(look.font(12, Weight::bold));
  setTextColour(*progressLabel_, look.ink());
  create_->setText(qt(look.worded("데려오기", "만들기")));
  refresh();
}

void NewFriendSheet::refresh() {
  folderLabel_->setText(qt(folder_.value_or(L10n::tr("아직 폴더를 고르지 않았어요"))));
  const std::optional<std::string> failure = model_.failure(std::nullopt);
  failureLine_->setVisible(failure.has_value());
  failureLabel_->setText(qt(failure.value_or("")));
  progressLine_->setVisible(model_.inFlight().contains(std::string(AppModel::createKey)));
  create_->setEnabled(canCreate());
  updateGeometry();
}

QSize NewFriendSheet::sizeHint() const {
  const int height = heightForWidth(fixedWidth);
  return {fixedWidth, height > 0 ? height : QWidget::sizeHint().height()};
}
