/*
 * Opens or closes a sheet to match a flag, and clears the flag when the sheet closes by itself.
 */
#include "Prompts/FlagSheet.h"

#include <utility>

FlagSheet::FlagSheet(QWidget& over, std::function<bool()> flag, std::function<void()> clearFlag,
                     Prompts::SheetContent content, QObject* parent)
    : QObject(parent),
      over_(over),
      flag_(std::move(flag)),
      clearFlag_(std::move(clearFlag)),
      content_(std::move(content)) {}

void FlagSheet::follow() {
  const bool wanted = flag_();
  if (!wanted && dialog_) {
    dialog_->close();
  } else if (wanted && !dialog_ && over_.isVisible()) {
    dialog_ = Prompts::presentSheet(content_, over_, [self = QPointer<FlagSheet>(this)] {
      if (!self) return;
      // Emptied here because the dialog is deleted only later; otherwise follow() would still take
      // it for open.
      self->dialog_ = nullptr;
      if (!self->renewing_) self->clearFlag_();
    });
  }
}

void FlagSheet::renew() {
  if (!dialog_) return;
  // close() runs the sheet's callback before it returns, so the mark covers just this close: the
  // flag stays set and follow() opens a new sheet.
  renewing_ = true;
  dialog_->close();
  renewing_ = false;
  follow();
}
