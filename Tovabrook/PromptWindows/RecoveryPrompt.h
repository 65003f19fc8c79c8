#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

#include "Friends/Friend.h"
#include "PromptWindows/RecoveryLook.h"
#include "Store/RecoveryPlanner.h"

class AppSettings;
class BusySpinner;
class QAbstractButton;
class QLabel;
class QScrollArea;
class RecoveryRow;
class SymbolMark;

// The window after a reboot: the friends whose sessions it ended, each ticked, to reopen one
// after another where they ran. A run that reopens all closes the window; one with failures
// turns it into their report. The look is read afresh whenever it changes.
class RecoveryPrompt : public QWidget {
  Q_OBJECT

 public:
  // Reopens the sessions in order and answers each one's outcome.
  using Restore = std::function<void(const std::vector<std::string>& ids,
                                     std::function<void(RecoveryPlanner::Outcomes)> done)>;

  static constexpr int width = 440;
  static constexpr int padding = 20;
  static constexpr int spacing = 12;
  static constexpr int rowSpacing = 6;
  static constexpr int listHeight = 320;

  RecoveryPrompt(AppSettings& settings, std::vector<Friend> candidates, std::function<void()> close,
                 Restore restore, QWidget* parent = nullptr);

  const std::vector<Friend>& candidates() const { return candidates_; }
  const std::set<std::string>& chosen() const { return chosen_; }
  bool isChosen(const std::string& id) const { return chosen_.contains(id); }
  void setChosen(const std::string& id, bool chosen);
  bool waking() const { return waking_; }
  const std::vector<std::string>& failures() const { return failures_; }

  // Reopens the ticked candidates, in their order.
  void wake();

  QLabel* question() const { return question_; }
  QLabel* explanation() const { return explanation_; }
  QScrollArea* list() const { return list_; }
  const std::vector<RecoveryRow*>& rows() const { return rows_; }
  QWidget* failureBlock() const { return failureBlock_; }
  SymbolMark* failureMark() const { return failureMark_; }
  QLabel* failureText() const { return failureText_; }
  BusySpinner* spinner() const { return spinner_; }
  QLabel* wakingNote() const { return wakingNote_; }
  QAbstractButton* dismissButton() const { return dismiss_; }
  QAbstractButton* confirmButton() const { return confirm_; }

  QSize sizeHint() const override;

 private:
  void applyLook();
  void applyState();
  void finish(const RecoveryPlanner::Outcomes& outcomes);
  RecoveryLook look() const;

  AppSettings& settings_;
  std::vector<Friend> candidates_;
  std::function<void()> close_;
  Restore restore_;
  std::set<std::string> chosen_;
  bool waking_ = false;
  std::vector<std::string> failures_;

  QLabel* question_;
  QLabel* explanation_;
  QScrollArea* list_;
  QWidget* rowsHolder_;
  std::vector<RecoveryRow*> rows_;
  QWidget* failureBlock_;
  SymbolMark* failureMark_;
  QLabel* failureText_;
  BusySpinner* spinner_;
  QLabel* wakingNote_;
  QAbstractButton* dismiss_;
  QAbstractButton* confirm_;
};
