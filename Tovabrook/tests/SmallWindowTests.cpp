/*
 * Opens small windows through Prompts::present and Prompts::presentClosing and checks their look,
 * their closing and their place in the list that Prompts::open() returns. presentClosing is handed
 * the content() function itself, so the close action can be passed into the content and run by its
 * button or by Escape as well as by the title bar. The tests declare a SmallWindowsClosed before
 * they present anything, so that a window left open does not show up in the next test's list.
 * Closing and deleting are two steps, and the deletion has to be driven by hand here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "Prompts/CloseObserver.h"
#include "Prompts/DialogKeys.h"
#include "Prompts/SmallWindow.h"
#include "SmallWindowsClosed.h"

namespace {

// A content of a fixed size with a button that runs its close action and answers Escape.
std::unique_ptr<QWidget> content(std::function<void()> close) {
  auto made = std::make_unique<QWidget>();
  made->setFixedSize(300, 120);
  auto* done = new QPushButton("닫기", made.get());
  QObject::connect(done, &QPushButton::clicked, made.get(),
                   [close = std::move(close)] { close(); });
  new DialogKeys(*made, done, nullptr);
  return made;
}

// Qt carries out deleteLater() from an event loop, and the test bodies here run none after a
// close, so the posted DeferredDelete events are sent by hand. The null receiver stands for all
// objects.
void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(SmallWindow, StandsAloneInFrontAtItsContentsSizeWithOnlyACloseButton) {
  SmallWindowsClosed cleanup;
  QWidget& window = Prompts::present(content([] {}), "지난번 세션", {});
  EXPECT_TRUE(window.isWindow());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.parentWidget(), nullptr);
  EXPECT_EQ(window.windowTitle().toStdString(), "지난번 세션");
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint) << "the normal level";
  EXPECT_EQ(window.size(), QSize(300, 120));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred before it was shown, when its frame was not known yet: the frame stands where one of
  // the content's size centred on the available area would.
  const QRect centred(available.center() - QPoint(150, 60), QSize(300, 120));
  // QRect::center() works in whole pixels with right = left + width - 1, so an area 800 wide has
  // its centre at 399. The 2 pixels allowed, x and y together, take up such rounding.
  EXPECT_LE((window.frameGeometry().topLeft() - centred.topLeft()).manhattanLength(), 2);
  // Asserted, not just expected, because the next lines index the list.
  ASSERT_EQ(Prompts::open().size(), 1U);
  EXPECT_EQ(Prompts::open()[0].window, &window);
  EXPECT_EQ(Prompts::open()[0].observer, window.findChild<CloseObserver*>());
}

// The title bar's button, the window's own action and Escape alike: the close action runs once,
// the window leaves the list and is deleted; a second close runs nothing.
TEST(SmallWindow, EveryWayOfClosingRunsTheCloseActionOnce) {
  enum class Way { titleBar, ownAction, escape };
  for (const Way way : {Way::titleBar, Way::ownAction, Way::escape}) {
    SCOPED_TRACE(static_cast<int>(way));
    SmallWindowsClosed cleanup;
    int closes = 0;
    QWidget& shown = Prompts::presentClosing(content, "이름 바꾸기", [&] { ++closes; });
    // Turns null by itself when the widget is deleted, which is how the last check can tell; the
    // reference would dangle then.
    QPointer<QWidget> window(&shown);
    auto* button = window->findChild<QPushButton*>();
    switch (way) {
      case Way::titleBar:
        window->close();
        break;
      case Way::ownAction:
        button->click();
        break;
      case Way::escape:
        // Sent straight to the button, so the result does not hang on which widget the platform
        // gave the focus.
        QTest::keyClick(button, Qt::Key_Escape);
        break;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Prompts::open().empty());
    EXPECT_FALSE(window->isVisible());
    // The window is hidden but still exists, as its deletion is merely posted. This second close
    // has to come before deleteClosed(), after which the pointer is null.
    window->close();
    EXPECT_EQ(closes, 1) << "a second close runs nothing";
    deleteClosed();
    EXPECT_TRUE(window.isNull()) << "deleted once closed";
  }
}

TEST(SmallWindow, SeveralStayOpenAndEachClosesItselfAlone) {
  SmallWindowsClosed cleanup;
  std::vector<std::string> closed;
  QWidget& first = Prompts::presentClosing(content, "첫째", [&] { closed.push_back("첫째"); });
  QWidget& second = Prompts::presentClosing(content, "둘째", [&] { closed.push_back("둘째"); });
  ASSERT_EQ(Prompts::open().size(), 2U);
  EXPECT_EQ(Prompts::open()[0].window, &first);
  EXPECT_EQ(Prompts::open()[1].window, &second);
  first.findChild<QPushButton*>()->click();
  EXPECT_EQ(closed, std::vector<std::string>{"첫째"});
  ASSERT_EQ(Prompts::open().size(), 1U);
  EXPECT_EQ(Prompts::open()[0].window, &second);
  EXPECT_TRUE(second.isVisible());
  // The second window closes through its close event this time, not its button. The list of names
  // then shows that its action ran and that the first one's did not run again.
  QApplication::closeAllWindows();
  EXPECT_EQ(closed, (std::vector<std::string>{"첫째", "둘째"}));
  EXPECT_TRUE(Prompts::open().empty());
}

}  // namespace
