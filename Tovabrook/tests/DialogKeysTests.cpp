/*
 * Sends keys to single widgets of a small dialog and counts button clicks, to check that
 * DialogKeys turns Escape into cancel and Return or Enter into save. Content builds the dialog and
 * holds the two counters.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "Prompts/DialogKeys.h"

namespace {

// The widget comes first because the field and buttons are created as its children and deleted
// with it.
struct Content {
  QWidget widget;
  QLineEdit* field = new QLineEdit(&widget);
  QPushButton* cancel = new QPushButton("취소", &widget);
  QPushButton* save = new QPushButton("저장", &widget);
  int cancels = 0;
  int saves = 0;

  Content() {
    auto* row = new QHBoxLayout(&widget);
    row->addWidget(field);
    row->addWidget(cancel);
    row->addWidget(save);
    QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
    QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
    new DialogKeys(widget, cancel, save);
    widget.show();
  }
};

TEST(DialogKeys, EscapeAndReturnPressTheirButtonsFromWhereverTheFocusIs) {
  Content content;
  QTest::keyClick(content.field, Qt::Key_Return);
  // The keypad's Enter is a different key code from Return, so it is tested separately.
  QTest::keyClick(content.field, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(content.saves, 2);
  // The focused cancel button does not take Return for itself.
  QTest::keyClick(content.cancel, Qt::Key_Return);
  EXPECT_EQ(content.saves, 3);
  EXPECT_EQ(content.cancels, 0);
  QTest::keyClick(content.save, Qt::Key_Escape);
  EXPECT_EQ(content.cancels, 1);
}

// Covers one reason per button: cancel is visible but disabled, save is enabled but hidden.
TEST(DialogKeys, AKeyWhoseButtonIsDisabledOrHiddenDoesNothing) {
  Content content;
  content.cancel->setEnabled(false);
  content.save->hide();
  QTest::keyClick(content.field, Qt::Key_Escape);
  QTest::keyClick(content.field, Qt::Key_Return);
  EXPECT_EQ(content.cancels, 0);
  EXPECT_EQ(content.saves, 0);
  // Other keys still reach the field.
  QTest::keyClicks(content.field, "ab");
  EXPECT_EQ(content.field->text(), "ab");
}

}  // namespace
