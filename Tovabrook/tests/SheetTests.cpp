#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "Prompts/DialogKeys.h"
#include "Prompts/Sheet.h"

namespace {

// A window with a sheet over it whose content has a field, "취소" for Escape and "만들기" for
// Return, and counts what ran.
struct SheetOverWindow {
  QWidget window;
  QPointer<QDialog> sheet;
  QLineEdit* field = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* create = nullptr;
  int creates = 0;
  int dones = 0;
  std::function<void()> close;

  explicit SheetOverWindow(bool withKeys = true) {
    window.setGeometry(100, 80, 900, 700);
    window.show();
    sheet = Prompts::presentSheet(
        [this, withKeys](std::function<void()> closeSheet) {
          close = closeSheet;
          auto content = std::make_unique<QWidget>();
          content->setFixedSize(440, 200);
          auto* column = new QVBoxLayout(content.get());
          field = new QLineEdit(content.get());
          cancel = new QPushButton("취소", content.get());
          create = new QPushButton("만들기", content.get());
          column->addWidget(field);
          column->addWidget(cancel);
          column->addWidget(create);
          QObject::connect(cancel, &QPushButton::clicked, content.get(), closeSheet);
          QObject::connect(create, &QPushButton::clicked, content.get(), [this] { ++creates; });
          if (withKeys) new DialogKeys(*content, cancel, create);
          return content;
        },
        window, [this] { ++dones; });
  }
};

void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(Sheet, StandsWindowModalOverItsWindowCentredAtTheContentsSize) {
  SheetOverWindow shown;
  ASSERT_TRUE(shown.sheet);
  EXPECT_TRUE(shown.sheet->isVisible());
  EXPECT_EQ(shown.sheet->parentWidget(), &shown.window);
  EXPECT_EQ(shown.sheet->windowModality(), Qt::WindowModal);
  EXPECT_EQ(shown.sheet->size(), QSize(440, 200));
  EXPECT_LE((shown.sheet->frameGeometry().center() - shown.window.frameGeometry().center())
                .manhattanLength(),
            2);
  EXPECT_EQ(QApplication::activeModalWidget(), shown.sheet.data());
}

TEST(Sheet, FollowsTheContentsSize) {
  SheetOverWindow shown;
  shown.field->parentWidget()->setFixedSize(440, 260);
  QApplication::processEvents();
  EXPECT_EQ(shown.sheet->size(), QSize(440, 260));
}

// Escape and Return are the content's: Return goes to its default button even from the focused
// cancel button, and without keys of its own the content's Escape closes nothing.
TEST(Sheet, OnlyTheContentsKeysAnswerEscapeAndReturn) {
  SheetOverWindow shown;
  QTest::keyClick(shown.cancel, Qt::Key_Return);
  EXPECT_EQ(shown.creates, 1);
  EXPECT_TRUE(shown.sheet->isVisible());
  QTest::keyClick(shown.field, Qt::Key_Escape);
  EXPECT_FALSE(shown.sheet->isVisible());
  EXPECT_EQ(shown.dones, 1);

  SheetOverWindow bare(false);
  QTest::keyClick(bare.field, Qt::Key_Escape);
  QTest::keyClick(bare.sheet.data(), Qt::Key_Escape);
  EXPECT_TRUE(bare.sheet->isVisible());
  EXPECT_EQ(bare.dones, 0);
}

// The content's action, the window manager's close and a close from code alike: `done` runs
// once, the dialog goes, and a later close action does nothing.
TEST(Sheet, EveryCloseRunsDoneOnceAndDeletesTheDialog) {
  const std::function<void(SheetOverWindow&)> closes[] = {
      [](SheetOverWindow& shown) { shown.close(); },
      [](SheetOverWindow& shown) { shown.sheet->windowHandle()->close(); },
      [](SheetOverWindow& shown) { shown.sheet->close(); },
  };
  for (const auto& close : closes) {
    SheetOverWindow shown;
    close(shown);
    EXPECT_FALSE(shown.sheet->isVisible());
    EXPECT_EQ(shown.dones, 1);
    shown.close();
    shown.sheet->close();
    EXPECT_EQ(shown.dones, 1);
    deleteClosed();
    EXPECT_FALSE(shown.sheet);
    shown.close();
    EXPECT_EQ(shown.dones, 1);
    EXPECT_TRUE(shown.window.isVisible());
  }
}

}  // namespace
