#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>
#include <QWidget>

// A sheet: content shown in a window-modal dialog over one window, which it blocks until the
// sheet closes. The content's own keys (`DialogKeys`) answer Escape and Return; the dialog
// itself closes on neither.
namespace Prompts {

// What a sheet shows, made with the action that closes the sheet it stands in.
using SheetContent = std::function<std::unique_ptr<QWidget>(std::function<void()> close)>;

// Makes the content and shows it in a new dialog over `over`'s window, the dialog's size the
// content's own and following it, centred over that window. The first close, by the content's
// close action, by the window manager or by closing the returned dialog, runs `done` once and
// deletes the dialog later. A close action run after that does nothing.
QPointer<QDialog> presentSheet(const SheetContent& content, QWidget& over,
                               std::function<void()> done);

}  // namespace Prompts
