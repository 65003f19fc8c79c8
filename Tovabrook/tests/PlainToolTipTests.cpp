/*
 * Checks that plainToolTip() turns text into rich text that displays exactly the characters given,
 * with tags and entities in it shown rather than interpreted.
 */
#include <gtest/gtest.h>

#include <QTextDocument>

#include "Style/PlainToolTip.h"

namespace {

TEST(PlainToolTip, ShowsOutsideTextLiterally) {
  for (const QString& text : {QString("<img src=x> & <b>bold</b>"), QString("&lt; 50% done"),
                              QString("plain ~/work/코르벨")}) {
    const QString tip = plainToolTip(text);
    EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_EQ(shown.toPlainText(), text);
  }
}

}  // namespace
