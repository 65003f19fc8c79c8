/*
 * Builds the update offer button from hand-made update data and reads back its labels, its
 * accessible description, the effect of a click and its drawn height. The localizer passed in
 * decides both the fixed wording and which language's note is shown.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include "Style/UpdateOfferButton.h"
#include "WidgetPictures.h"

namespace {

UpdateInfo offered(std::map<std::string, std::string> notes) {
  return {"1.5.0", std::nullopt, "https://updates.tovabrook.test/download", std::move(notes)};
}

TEST(UpdateOfferButton, NamesTheVersionAndOpensOnAClickAnywhere) {
  int opened = 0;
  UpdateOfferButton button(
      offered({}), [&] { ++opened; }, Localizer::korean());
  EXPECT_EQ(button.title()->text().toStdString(), "새 버전이 나왔어요 · 1.5.0");
  // With no note there is no label at all, rather than an empty one.
  EXPECT_EQ(button.noteLabel(), nullptr);
  EXPECT_EQ(button.accessibleDescription().toStdString(), "내려받기 페이지 열기");
  button.resize(296, button.sizeHint().height());
  button.click();
  EXPECT_EQ(opened, 1);
}

TEST(UpdateOfferButton, ShowsTheNoteInTheLocalizersLanguage) {
  const auto notes = std::map<std::string, std::string>{{"ko", "더 빨라졌어요"}, {"en", "Faster"}};
  const UpdateOfferButton korean(
      offered(notes), [] {}, Localizer::korean());
  ASSERT_NE(korean.noteLabel(), nullptr);
  EXPECT_EQ(korean.noteLabel()->text().toStdString(), "더 빨라졌어요");
  // The Korean text is the key of the table, and %@ marks where the version goes in.
  const Localizer english = Localizer::english(
      {{"새 버전이 나왔어요 · %@", "A new version is out · %@"}, {"내려받기 페이지 열기", "Open"}});
  const UpdateOfferButton inEnglish(
      offered(notes), [] {}, english);
  ASSERT_NE(inEnglish.noteLabel(), nullptr);
  EXPECT_EQ(inEnglish.noteLabel()->text().toStdString(), "Faster");
  EXPECT_EQ(inEnglish.title()->text().toStdString(), "A new version is out · 1.5.0");
  // A note in another language is not used instead: English with only a Korean note shows none.
  const UpdateOfferButton onlyKorean(
      offered({{"ko", "더 빨라졌어요"}}), [] {}, english);
  EXPECT_EQ(onlyKorean.noteLabel(), nullptr);
}

TEST(UpdateOfferButton, ALongNoteStopsAfterTwoLinesAndMarkupShowsLiterally) {
  useLightLook();
  std::string note = "<b>굵게</b> ";
  for (int i = 0; i < 12; ++i) note += "이번 버전에서 친구들이 더 부드럽게 움직여요. ";
  QWidget host;
  host.setFixedWidth(296);
  auto* column = new QVBoxLayout(&host);
  column->setContentsMargins(0, 0, 0, 0);
  auto* button = new UpdateOfferButton(
      {"<b>2.0</b>", std::nullopt, "https://updates.tovabrook.test/download",
       std::map<std::string, std::string>{{"ko", note}}},
      [] {}, Localizer::korean());
  // The layout belongs to host, so adding the button makes host its parent, and host deletes it at
  // the end of the test.
  column->addWidget(button);
  host.adjustSize();
  const QImage image = renderOverWhite(host, 2);
  keepWidgetPicture(image, "menu-bar-update-offer");

  EXPECT_EQ(button->title()->text().toStdString(), "새 버전이 나왔어요 · <b>2.0</b>");
  // A QLabel left to guess the format would render the tags in these texts, so plain text is
  // required of both.
  for (const QLabel* label : {button->title(), button->noteLabel()})
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  // The label still holds the whole note; only its height is limited, to more than one line and at
  // most two.
  EXPECT_EQ(button->noteLabel()->text().toStdString(), note);
  const int line = QFontMetrics(button->noteLabel()->font()).lineSpacing();
  EXPECT_LE(button->noteLabel()->height(), 2 * line);
  EXPECT_GT(button->noteLabel()->height(), line) << "two lines, not one";
}

}  // namespace
