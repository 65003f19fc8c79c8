#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

class CloseObserver;

// The small free-standing windows the prompts open beside their alerts (recovery, rename): each
// is shown without holding anything up and lives until it closes, by whichever path; several
// may be open at once.
namespace Prompts {

// An open small window and the observer that runs its close action.
struct OpenWindow {
  QPointer<QWidget> window;
  CloseObserver* observer;
};

// The small windows open now, oldest first: one list for the process.
std::vector<OpenWindow>& open();

// Shows the content in a new top-level window of the content's own size under the title:
// closable, neither resizable nor minimisable, at the normal level, centred on the primary
// screen and brought to the front. Its first close, by any path, runs `onClose`, takes it out of
// `open()` and deletes it later.
QWidget& present(std::unique_ptr<QWidget> content, const std::string& title,
                 std::function<void()> onClose);

// What a small window shows, made with the action that closes the window it stands in.
using Content = std::function<std::unique_ptr<QWidget>(std::function<void()> close)>;

// Makes the content with an action that closes its own window, and presents it.
QWidget& presentClosing(const Content& content, const std::string& title,
                        std::function<void()> onClose = {});

}  // namespace Prompts
