#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QWidget>

#include "Corvel/SelectableText.h"
#include "Text/ArtFonts.h"

namespace {

const QFont font = ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::regular, 13);

TEST(SelectableText, CutsTheTextToItsLinesAtTheEndOrInTheMiddle) {
  const QString words = QString("하나 둘 셋 넷 다섯 여섯 일곱 여덟 아홉 열 ").repeated(6) + "끝";
  const QString path = "/home/someone/" + QString(200, 'x') + "/last";
  EXPECT_EQ(SelectableText::clamped("짧은 글", font, 200, 3, Qt::ElideRight), "짧은 글");
  const QString ended = SelectableText::clamped(words, font, 200, 2, Qt::ElideRight);
  EXPECT_TRUE(ended.startsWith("하나 둘"));
  EXPECT_TRUE(ended.endsWith(QChar(0x2026)));
  EXPECT_EQ(SelectableText::lineCount(ended, font, 200), 2);
  EXPECT_GT(SelectableText::lineCount(ended.chopped(1) + "가나다라마바사", font, 200), 2)
      << "as long as two lines hold";
  const QString middle = SelectableText::clamped(path, font, 200, 3, Qt::ElideMiddle);
  EXPECT_TRUE(middle.startsWith("/home/someone/"));
  EXPECT_TRUE(middle.endsWith("/last"));
  EXPECT_EQ(SelectableText::lineCount(middle, font, 200), 3) << "a path breaks anywhere";
  EXPECT_EQ(SelectableText::lineCount("하나\n둘\n셋", font, 200), 3);
  const QString lines = SelectableText::clamped("하나\n둘\n셋\n넷", font, 200, 3, Qt::ElideRight);
  EXPECT_EQ(SelectableText::lineCount(lines, font, 200), 3);
  EXPECT_TRUE(lines.startsWith("하나\n둘\n"));
  // A character outside the basic plane is never cut in two.
  const QString faces = QString::fromUtf8("😀").repeated(200);
  for (const QChar c : SelectableText::clamped(faces, font, 120, 1, Qt::ElideMiddle))
    EXPECT_FALSE(c == QChar(0xFFFD));
  const QString cut = SelectableText::clamped(faces, font, 120, 1, Qt::ElideMiddle);
  EXPECT_EQ(cut.count(QChar(0x2026)), 1);
  EXPECT_EQ((cut.size() - 1) % 2, 0) << "whole pairs only";
}

TEST(SelectableText, IsAsHighAsItsLinesAndSelectableButNotEditable) {
  QWidget owner;
  auto* text = new SelectableText("<b>x</b> & y", 3, Qt::ElideRight, &owner);
  text->setFont(font);
  EXPECT_EQ(text->toPlainText(), "<b>x</b> & y");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(text->hasHeightForWidth());
  const int line = text->heightForWidth(300);
  EXPECT_NEAR(line, QFontMetricsF(font).lineSpacing(), 3);
  text->setText(QString("긴 글 ").repeated(80));
  EXPECT_NEAR(text->heightForWidth(120), 3 * line, 3) << "at most three lines";
  text->resize(120, text->heightForWidth(120));
  EXPECT_TRUE(text->shown().endsWith(QChar(0x2026)));
  EXPECT_EQ(text->text(), QString("긴 글 ").repeated(80));
}

}  // namespace
