/*
 * Lays out one folder's name, path, note, counts and switch once, then refills the changing parts
 * from a FolderSummary. The constructor builds the widgets and ends in setFolder, which later
 * updates also use. User toggles go out through switched, while setFolder moves the switch
 * silently. The path line is built only in the constructor, so a row has to stay with the folder
 * it was made for.
 */
#include "SettingsWindow/FolderRow.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "SettingsWindow/PaneParts.h"
#include "Style/ElidedLabel.h"
#include "Style/SwitchButton.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Text/ArtFonts.h"
#include "Text/PathDisplay.h"

using PaneParts::text;

namespace {

constexpr int switchSpacing = 12;

void colourSecondary(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, secondaryForeground());
  widget.setPalette(palette);
}

}  // namespace

// With 5 sessions and a pastCount of 2 both numbers are shown; a pastCount of 0 or less leaves the
// session count alone. The plain look's wording is looked up under the "serious" context.
std::string FolderRow::countText(const FolderSummary& folder, AppTheme theme) {
  if (folder.pastCount <= 0) return L10n::trn("세션 %ld", folder.sessions);
  if (theme == AppTheme::dessert)
    return L10n::tr("세션 %ld · 지난 친구 %ld", folder.sessions, folder.pastCount);
  return L10n::trc("serious", "세션 %ld · 뺀 세션 %ld", folder.sessions, folder.pastCount);
}

FolderRow::FolderRow(const FolderSummary& folder, std::string home, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      home_(std::move(home)),
      theme_(theme),
      name_(new QLabel(this)),
      parentNote_(PaneParts::caption(text(L10n::tr("위 폴더를 꺼서 같이 숨겼어요")))),
      counts_(new QLabel(this)),
      switch_(new SwitchButton({}, this)) {
  name_->setTextFormat(Qt::PlainText);
  name_->setFont(textStyleFont(TextStyle::body));
  // A long name is cut at the row's edge rather than widening the window.
  name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(nameSpacing);
  texts->addWidget(name_);
  if (!folder_.isScratch) {
    path_ = new ElidedLabel(text(PathDisplay::abbreviated(folder_.path, home_)), this);
    path_->setFont(ArtFonts::font(ArtFonts::Design::monospaced, ArtFonts::Weight::regular,
                                  pointSize(TextStyle::caption)));
    colourSecondary(*path_);
    texts->addWidget(path_);
  }
  texts->addWidget(parentNote_);

  // Qt 6.4 cannot ask for tabular figures; the monospaced face has them.
  counts_->setFont(ArtFonts::font(ArtFonts::Design::monospaced, ArtFonts::Weight::regular,
                                  pointSize(TextStyle::callout)));
  counts_->setTextFormat(Qt::PlainText);
  colourSecondary(*counts_);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Adding the column to the row's layout is what gives parentNote_ its parent, as caption() makes
  // it without one.
  row->addLayout(texts, 1);
  row->addSpacing(countsSpacing);
  row->addWidget(counts_, 0, Qt::AlignVCenter);
  row->addSpacing(switchSpacing);
  row->addWidget(switch_, 0, Qt::AlignVCenter);
  connect(switch_, &QAbstractButton::toggled, this, &FolderRow::switched);
  // Kept last: setFolder may show parentNote_, and a widget shown without a parent would open as
  // its own window.
  setFolder(folder);
}

void FolderRow::setFolder(const FolderSummary& folder) {
  folder_ = folder;
  const QString name =
      folder_.isScratch ? text(L10n::tr("Claude 앱 임시 폴더")) : text(folder_.name());
  name_->setText(name);
  // The switch is built with an empty title, so the folder's name is what tells assistive tools
  // which switch this is.
  switch_->setAccessibleName(name);
  parentNote_->setVisible(folder_.parentHidden);
  counts_->setText(text(countText(folder_, theme_)));
  // setChecked emits toggled on a change; unblocked, a refresh would go out through switched as if
  // the user had acted.
  const QSignalBlocker quiet(switch_);
  switch_->setChecked(!folder_.hidden);
}
