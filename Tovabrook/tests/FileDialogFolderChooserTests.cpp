/*
 * Checks the folder chooser by driving the real dialog it opens. choose blocks until the dialog is
 * answered, so ask queues a callback first, which finds the dialog, notes how it looks and lets
 * the test confirm or cancel it.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "Platform/FileDialogFolderChooser.h"
#include "TempDir.h"

namespace {

// Asks over a window and answers the dialog, once it is up, with `answer`; gives what the
// chooser returned and the dialog's confirming button as it was shown.
struct Asked {
  std::optional<std::string> chosen;
  QString confirm;
  bool foldersOnly = false;
};

Asked ask(const std::function<void(QFileDialog&)>& answer) {
  QWidget window;
  window.show();
  Asked asked;
  // A zero timer fires only once an event loop runs, here the one that choose enters. Queued after
  // choose, it would come too late. The captured references stay valid because choose returns
  // before ask does.
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    asked.foldersOnly = dialog->fileMode() == QFileDialog::Directory &&
                        dialog->testOption(QFileDialog::ShowDirsOnly);
    // Read before the answer, which closes the dialog.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
      if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) asked.confirm = open->text();
    answer(*dialog);
  });
  asked.chosen = FileDialogFolderChooser().choose(window, "고르기");
  return asked;
}

TEST(FileDialogFolderChooser, GivesTheConfirmedFolderOrNothingOnACancel) {
  TempDir dir;
  const std::filesystem::path blog = dir.path() / "blog";
  std::filesystem::create_directories(blog);
  const Asked confirmed = ask([&](QFileDialog& dialog) {
    // The directory comes first because the bare name "blog" is looked up in it.
    dialog.setDirectory(QString::fromStdString(dir.path().string()));
    dialog.selectFile("blog");
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
  });
  EXPECT_EQ(confirmed.chosen, blog.string());
  EXPECT_TRUE(confirmed.foldersOnly);
  EXPECT_EQ(confirmed.confirm.toStdString(), "고르기");

  const Asked cancelled = ask([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(cancelled.chosen, std::nullopt);
}

}  // namespace
