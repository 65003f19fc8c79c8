#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Toast/ToastQueue.h"

namespace {

using Queue = ToastQueue<std::string>;

TEST(ToastKind, UndoableAndDuration) {
  struct Case {
    ToastKind kind;
    bool undoable;
    double duration;
  };
  const std::vector<Case> cases = {
      {ToastKind::letGo, true, 8},       {ToastKind::failure, false, 8},
      {ToastKind::hint, false, 3},       {ToastKind::notice, false, 8},
      {ToastKind::stripOut, true, 8},    {ToastKind::stripIn, true, 8},
      {ToastKind::broughtBack, true, 8}, {ToastKind::stripHidden, true, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.kind.undoable(), c.undoable) << static_cast<int>(c.kind);
    EXPECT_EQ(c.kind.duration(), c.duration) << static_cast<int>(c.kind);
  }
}

TEST(ToastQueue, UndoableReplacesAndDropsTheFailure) {
  Queue queue;
  EXPECT_TRUE(queue.offer("failed", ToastKind::failure));
  EXPECT_EQ(queue.currentKind(), ToastKind::failure);
  EXPECT_TRUE(queue.offer("let go", ToastKind::letGo));
  EXPECT_EQ(queue.current(), "let go");
  EXPECT_EQ(queue.currentKind(), ToastKind::letGo);
  EXPECT_TRUE(queue.waiting().empty());
  EXPECT_EQ(queue.dismiss("let go"), std::nullopt);
  EXPECT_EQ(queue.current(), std::nullopt);
}

TEST(ToastQueue, EveryUndoableKindCountsAsLetGo) {
  for (const ToastKind kind :
       {ToastKind::stripOut, ToastKind::stripIn, ToastKind::broughtBack, ToastKind::stripHidden}) {
    Queue queue;
    EXPECT_TRUE(queue.offer("undo me", kind));
    EXPECT_EQ(queue.currentKind(), ToastKind::letGo);
    EXPECT_FALSE(queue.offer("notice", ToastKind::notice)) << "waits behind it";
  }
}

TEST(ToastQueue, FailuresWaitBehindAnUndoableToastNewestThreeKept) {
  Queue queue;
  queue.offer("stripped", ToastKind::stripOut);
  for (const char* failure : {"f1", "f2", "f3", "f4"})
    EXPECT_FALSE(queue.offer(failure, ToastKind::failure));
  EXPECT_EQ(queue.waiting(), (std::vector<std::string>{"f2", "f3", "f4"}));
  EXPECT_EQ(queue.dismiss("stripped"), "f2");
  EXPECT_EQ(queue.current(), "f2");
  EXPECT_EQ(queue.currentKind(), ToastKind::failure);
  EXPECT_EQ(queue.dismiss("f2"), "f3");
}

TEST(ToastQueue, FailureAndNoticeReplaceEachOtherAndHints) {
  Queue queue;
  EXPECT_TRUE(queue.offer("hint", ToastKind::hint));
  EXPECT_TRUE(queue.offer("notice", ToastKind::notice));
  EXPECT_EQ(queue.currentKind(), ToastKind::failure);
  EXPECT_TRUE(queue.offer("failed", ToastKind::failure));
  EXPECT_EQ(queue.current(), "failed");
  EXPECT_TRUE(queue.waiting().empty());
}

TEST(ToastQueue, HintShowsOnlyOverNothingOrAHint) {
  Queue queue;
  EXPECT_TRUE(queue.offer("h1", ToastKind::hint));
  EXPECT_EQ(queue.currentKind(), ToastKind::hint);
  EXPECT_TRUE(queue.offer("h2", ToastKind::hint));
  EXPECT_EQ(queue.current(), "h2");
  queue.offer("notice", ToastKind::notice);
  EXPECT_FALSE(queue.offer("h3", ToastKind::hint));
  EXPECT_EQ(queue.current(), "notice");
  queue.offer("let go", ToastKind::letGo);
  EXPECT_FALSE(queue.offer("h4", ToastKind::hint));
  EXPECT_TRUE(queue.waiting().empty()) << "hints are never queued";
}

TEST(ToastQueue, DismissingAStaleToastChangesNothing) {
  Queue queue;
  EXPECT_EQ(queue.dismiss("nothing"), std::nullopt);
  queue.offer("first", ToastKind::letGo);
  queue.offer("failed", ToastKind::failure);
  queue.offer("second", ToastKind::letGo);
  EXPECT_EQ(queue.dismiss("first"), std::nullopt);
  EXPECT_EQ(queue.current(), "second");
  EXPECT_EQ(queue.waiting(), (std::vector<std::string>{"failed"}));
}

}  // namespace
