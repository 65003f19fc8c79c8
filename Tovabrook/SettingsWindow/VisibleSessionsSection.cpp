/*
 * Shows the visibility settings and the store's folders as switches. A toggle only writes to the
 * settings; followProviders() and followFolders() bring the switches in line when the settings or
 * the model report a change. Both read the whole current state, so a missed or repeated signal
 * leaves nothing half updated after the next pass.
 */
#include "SettingsWindow/VisibleSessionsSection.h"

#include <algorithm>

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "SettingsWindow/FolderRow.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/PaneLayout.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsCopy.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"

using PaneParts::text;

VisibleSessionsSection::VisibleSessionsSection(AppModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      providers_(new FormSection),
      bothOff_(PaneParts::note(text(L10n::tr("Claude나 Codex 중 하나를 켜면 세션이 보여요.")))),
      folders_(new FormSection(PaneParts::title(text(L10n::tr("폴더"))))),
      noFolders_(PaneParts::note(text(L10n::tr("아직 폴더가 없어요")))) {
  AppSettings& settings = model_.settings();
  const AppTheme theme = settings.theme();

  SettingRow* claude = PaneParts::switchRow(text(L10n::tr("Claude 세션 보이기")));
  claude_ = PaneParts::switchOf(*claude);
  SettingRow* codex = PaneParts::switchRow(text(L10n::tr("Codex 세션 보이기")));
  codex_ = PaneParts::switchOf(*codex);
  project_ = PaneParts::switchRow(text(L10n::tr("Claude 앱 프로젝트가 연 세션")),
                                  text(SettingsCopy::help(HelpTopic::projectSessions, theme)));
  providers_->addRow(claude);
  providers_->addRow(codex);
  providers_->addRow(bothOff_);
  providers_->addRow(project_);
  connect(claude_, &QAbstractButton::toggled, this,
          [&settings](bool on) { settings.setShowClaudeSessions(on); });
  connect(codex_, &QAbstractButton::toggled, this,
          [&settings](bool on) { settings.setShowCodexSessions(on); });
  connect(PaneParts::switchOf(*project_), &QAbstractButton::toggled, this,
          [&settings](bool on) { settings.setShowProjectSessions(on); });

  // The note and the explanation go in first and stay last: followFolders() inserts its rows from
  // index 0, ahead of them.
  folders_->addRow(noFolders_);
  explanation_ = PaneParts::caption(
      theme == AppTheme::dessert
          ? text(L10n::tr("끈 폴더와 그 안 폴더의 세션은 코르벨, 바탕화면 친구들, 메뉴바, "
                          "알림에서 빠져요."))
          : text(L10n::trc("serious",
                           "끈 폴더와 그 안 폴더의 세션은 세션 보드, 바탕화면 세션 "
                           "줄, 메뉴바, 알림에서 빠져요.")));
  folders_->addRow(explanation_);

  QVBoxLayout& column = PaneLayout::column(*this);
  column.addWidget(providers_);
  column.addWidget(folders_);
  column.addStretch(1);

  // These need the switches, notes and rows made above, as the follow methods use those pointers
  // without testing them.
  followProviders();
  followFolders();
  connect(&settings, &AppSettings::visibilityChanged, this,
          &VisibleSessionsSection::followProviders);
  connect(&model_, &AppModel::storeFoldersChanged, this, &VisibleSessionsSection::followFolders);
}

void VisibleSessionsSection::followProviders() {
  const SessionVisibility shown = model_.settings().visibility();
  SwitchButton* project = PaneParts::switchOf(*project_);
  // All three switches are silenced until the method returns; otherwise setting one from the
  // settings would emit toggled and write to the settings again.
  const QSignalBlocker quietClaude(claude_), quietCodex(codex_), quietProject(project);
  claude_->setChecked(shown.showClaudeSessions);
  codex_->setChecked(shown.showCodexSessions);
  project->setChecked(shown.showProjectSessions);
  bothOff_->setVisible(!shown.showClaudeSessions && !shown.showCodexSessions);
  // Greyed out, keeping its value, while Claude sessions are off.
  project_->setEnabled(shown.showClaudeSessions);
}

void VisibleSessionsSection::followFolders() {
  const std::vector<FolderSummary>& folders = model_.store().folders.value();
  // The four-iterator form also compares lengths, and order counts: folders a, b against rows b, a
  // is a mismatch and rebuilds the rows.
  const bool samePaths = std::equal(folders.begin(), folders.end(), rows_.begin(), rows_.end(),
                                    [](const FolderSummary& folder, const FolderRow* row) {
                                      return folder.path == row->folder().path;
                                    });
  if (samePaths) {
    // With the same paths only the rest of each summary can differ, so the row widgets stay, along
    // with any click in progress on them.
    for (std::size_t i = 0; i < folders.size(); ++i) rows_[i]->setFolder(folders[i]);
  } else {
    // A row may be the one whose switch is being clicked: it leaves the card now and goes once
    // that is over.
    for (FolderRow* row : rows_) {
      row->hide();
      // Without a parent the row is no longer freed with the card, so deleteLater() has to do it.
      row->setParent(nullptr);
      row->deleteLater();
    }
    rows_.clear();
    AppSettings& settings = model_.settings();
    for (const FolderSummary& folder : folders) {
      auto* row = new FolderRow(folder, model_.home(), settings.theme());
      // The path is copied because the connection outlives this pass, while `folder` refers into
      // the store's list.
      connect(row, &FolderRow::switched, this,
              [&settings, path = folder.path](bool visible) { settings.setFolder(path, visible); });
      // The count of rows made so far is the next index: the third folder goes in at 2, which
      // keeps the store's order and leaves rows_ matching the card.
      folders_->insertRow(static_cast<int>(rows_.size()), row);
      rows_.push_back(row);
    }
  }
  noFolders_->setVisible(folders.empty());
}
