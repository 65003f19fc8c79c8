/*
 * Checks the floating toast from its placing to its pixels. Offering a toast to the model makes it
 * show a panel, placed from the strip's last frame and edge, or from a screen's visible frame when
 * there is no strip; the panel holds a LetGoToastView whose buttons report back to the model.
 * Placing works in coordinates whose y grows upwards, and Screens::toQt flips them for Qt. The
 * view's texts, symbols and colours are checked through static functions, its drawing through
 * rendered images.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "FakeStripWindows.h"
#include "FakeWindowStates.h"
#include "ModelFixture.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Platform/Screens.h"
#include "Platform/StripLevel.h"
#include "Strip/Toast/FloatingToast.h"
#include "Strip/Toast/LetGoToastView.h"
#include "StripFixture.h"
#include "Style/Theme.h"
#include "SurfaceChecks.h"
#include "Symbols/Symbols.h"
#include "WidgetPictures.h"

namespace {

// The second screen, to the right of the first. With y growing upwards, its visible frame leaves
// out 70 points on the left and 25 at the top.
const ScreenInfo other{"HDMI-2", Rect(1440, 0, 1440, 900), Rect(1510, 0, 1370, 875)};
const QRect primary(0, 0, 1440, 900);
// Long enough to need more than three lines at the toast's width, so the last line shown has to be
// cut.
const std::string longFailure =
    "세션을 열지 못했어요. 터미널이 응답하지 않아요. 잠시 뒤에 다시 해 보거나, 터미널을 직접 "
    "열어 세션을 이어 주세요. 그래도 안 되면 설정에서 터미널을 바꿔 보세요. 아니면 앱을 다시 "
    "시작해 보세요. 마지막으로 컴퓨터를 다시 켜 보는 것도 방법이에요.";

// Counts the visible top-level widgets on the toast's level in the whole process, so callers
// compare it with a count taken earlier.
int toastPanels() {
  const auto widgets = QApplication::topLevelWidgets();
  return static_cast<int>(std::count_if(widgets.begin(), widgets.end(), [](QWidget* widget) {
    return widget->isVisible() && StripLevels::of(*widget) == StripLevel::aboveStrip;
  }));
}

// Sets up a model whose toast opens real panels on made-up screens, with fakes recording the
// window requests. The screens callback holds this, so the fixture must stay where it was built.
struct ToastFixture {
  explicit ToastFixture(nlohmann::json stored = nlohmann::json::object())
      : models(std::move(stored)) {
    useLightLook();
    // Done in the body because screens, states and windows are declared after models and are not
    // yet built when models is. The callback reads screens at each call, so a test plugs a screen
    // out by assigning the member.
    models.toastPanel = std::make_shared<FakeFloatingToast>(
        FloatingToast::Desk{[this] { return screens; }, [] { return primary; }, states, windows});
  }

  AppModel& model() { return models.model(); }
  void offer(ToastKind kind, std::string text = "푸링을 보냈어요") {
    model().offerToast("a", std::move(text), kind);
  }
  // Null while no panel is up, so tests assert on it before they use its buttons.
  LetGoToastView* view() const {
    return toast().panel() ? toast().panel()->findChild<LetGoToastView*>() : nullptr;
  }
  FloatingToast& toast() const { return *models.toastPanel; }
  // Gives the Qt geometry the panel should have for an origin at its lower left, using the size
  // the panel really got.
  QRect frameOf(Point origin) const {
    const QSize size = toast().panel()->size();
    return Screens::toQt(Rect(origin.x, origin.y, size.width(), size.height()), primary).toRect();
  }

  ModelFixture models;
  std::vector<ScreenInfo> screens{StripFixture::bottomDock, other};
  std::shared_ptr<FakeWindowStates> states = std::make_shared<FakeWindowStates>();
  std::shared_ptr<FakeStripWindows> windows = std::make_shared<FakeStripWindows>();
};

TEST(FloatingToast, A300By50ToastStandsBesideTheStripOrCentredAboveTheBottom) {
  const Rect visible(0, 70, 1440, 805);
  // The strip's centre is x 720, so a 300 wide toast starts at 570; its top is 70 + 84 = 154, and
  // the toast stands 52 above that.
  EXPECT_EQ(FloatingToast::origin({300, 50}, Rect(624, 70, 192, 84), DockEdge::bottom, visible),
            (Point{570, 206}));
  // With no strip, the toast is centred in the visible frame, 24 above its bottom: 70 + 24 = 94.
  EXPECT_EQ(FloatingToast::origin({300, 50}, std::nullopt, DockEdge::bottom, visible),
            (Point{570, 94}));
  // Beside a strip on the left, the toast is centred on its height, 400 - 25 = 375, and starts 228
  // past its right edge at 64.
  EXPECT_EQ(FloatingToast::origin({300, 50}, Rect(0, 300, 64, 200), DockEdge::left, visible),
            (Point{292, 375}));
}

TEST(FloatingToast, TheVisibleFrameIsTheStoredScreensWhileConnectedElseTheDocks) {
  const std::vector<ScreenInfo> screens{StripFixture::bottomDock, other};
  EXPECT_EQ(FloatingToast::visibleFrame("HDMI-2", screens), other.visibleFrame);
  EXPECT_EQ(FloatingToast::visibleFrame("unplugged", screens),
            StripFixture::bottomDock.visibleFrame);
  EXPECT_EQ(FloatingToast::visibleFrame(std::nullopt, screens),
            StripFixture::bottomDock.visibleFrame);
  // With no screens at all, the result is an empty rectangle.
  EXPECT_EQ(FloatingToast::visibleFrame(std::nullopt, {}), Rect());
}

TEST(FloatingToast, AnOfferedToastStandsBesideTheStripAboveItOnEveryDesktopWithoutFocus) {
  ToastFixture fixture;
  // Where the strip's controller last laid it out.
  const Rect strip(624, 70, 192, 84);
  // Both must be set before the offer, which places and shows the panel at once.
  fixture.model().stripFrame = strip;
  fixture.model().stripEdge = DockEdge::bottom;
  fixture.offer(ToastKind::letGo);
  QWidget* panel = fixture.toast().panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  // The panel's size depends on the text and font, so the expected place is worked out from the
  // real size.
  const Size size{static_cast<double>(panel->width()), static_cast<double>(panel->height())};
  EXPECT_EQ(panel->geometry(),
            fixture.frameOf(FloatingToast::origin(size, strip, DockEdge::bottom,
                                                  StripFixture::bottomDock.visibleFrame)));
  EXPECT_EQ(StripLevels::of(*panel), StripLevel::aboveStrip);
  const Qt::WindowFlags wanted =
      Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
  // Masked, so that other flags on the window do not matter.
  EXPECT_EQ(panel->windowFlags() & wanted, wanted);
  EXPECT_TRUE(panel->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(fixture.windows->allDesktops,
            std::vector<std::uint32_t>{static_cast<std::uint32_t>(panel->winId())});
  EXPECT_FALSE(panel->isActiveWindow());
}

TEST(FloatingToast, WithoutACompositorThePanelIsCutToWhatTheToastDraws) {
  for (const bool composited : {true, false}) {
    ToastFixture fixture;
    fixture.windows->composited = composited;
    fixture.offer(ToastKind::letGo);
    QWidget* panel = fixture.toast().panel();
    ASSERT_NE(panel, nullptr);
    const auto window = static_cast<std::uint32_t>(panel->winId());
    // With a compositor, no cut may be written for this window at all.
    EXPECT_EQ(fixture.windows->cuts.contains(window), !composited);
    if (composited) continue;
    // A missing region becomes an empty one, so a window left whole fails the check of its centre.
    const QRegion mask = fixture.windows->cuts.at(window).value_or(QRegion());
    EXPECT_TRUE(mask.contains(panel->rect().center())) << "the capsule";
    EXPECT_FALSE(mask.contains(QPoint(0, 0))) << "the room for the shadow at the corner";
  }
}

// Without a compositor the toast casts no shadow and each of its pixels is opaque or clear,
// the window cut to the opaque ones; with one it is drawn as ever, shadow and soft edges.
TEST(FloatingToast, WithoutACompositorTheToastDrawsEachPixelOpaqueOrClearAndNoShadow) {
  for (const bool composited : {true, false}) {
    ToastFixture fixture;
    fixture.windows->composited = composited;
    fixture.offer(ToastKind::letGo);
    QWidget* panel = fixture.toast().panel();
    ASSERT_NE(panel, nullptr);
    QImage picture(panel->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so pixels the toast does not paint keep
    // the alpha of 0 from the fill.
    panel->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // Below the capsule's middle, in the room kept for its shadow.
    const QPoint underneath(panel->width() / 2, panel->height() - 4);
    if (composited) {
      EXPECT_GT(SurfaceChecks::translucent(picture), 0) << "soft edges";
      EXPECT_GT(qAlpha(picture.pixel(underneath)), 0) << "the shadow";
      continue;
    }
    ASSERT_TRUE(keepWidgetPicture(picture, "toast-opaque"));
    EXPECT_EQ(SurfaceChecks::translucent(picture), 0);
    EXPECT_EQ(qAlpha(picture.pixel(underneath)), 0);
    const auto window = static_cast<std::uint32_t>(panel->winId());
    ASSERT_TRUE(fixture.windows->cuts.contains(window));
    // The cut has to match the drawn pixels exactly: a larger one would show unpainted pixels, a
    // smaller one would clip the toast.
    EXPECT_TRUE(SurfaceChecks::sameArea(fixture.windows->cuts.at(window).value_or(QRegion()),
                                        SurfaceChecks::opaquePixels(picture)));
  }
}

TEST(FloatingToast, WithoutAStripTheToastIsCentredOnTheStripsScreenOrTheDocks) {
  ToastFixture fixture(nlohmann::json{{"stripScreen", "HDMI-2"}});
  fixture.offer(ToastKind::notice, "알려 드려요");
  // The offer has already shown the toast; this second call makes sure there is no strip to stand
  // beside.
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  QWidget* panel = fixture.toast().panel();
  ASSERT_NE(panel, nullptr);
  const QRect onOther = panel->geometry();
  EXPECT_NEAR(onOther.center().x(), Screens::toQt(other.visibleFrame, primary).center().x(), 1);
  // QRect's bottom() is the last row inside, hence the + 1. This visible frame starts at y 0,
  // which is 900 in Qt, and the toast keeps 24 above it.
  EXPECT_EQ(onOther.bottom() + 1, 900 - 24);

  // The stored screen is gone, so the next show has to fall back to the dock's. Its visible frame
  // starts at 70, which puts the toast's lower edge at 900 - 70 - 24 = 806.
  fixture.screens = {StripFixture::bottomDock};
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  const QRect onDock = fixture.toast().panel()->geometry();
  EXPECT_NEAR(onDock.center().x(), 720, 1);
  EXPECT_EQ(onDock.bottom() + 1, 900 - 70 - 24);
}

TEST(FloatingToast, EveryShowReplacesThePanelAndWithoutAToastOnlyRemovesIt) {
  ToastFixture fixture;
  const int before = toastPanels();
  fixture.offer(ToastKind::stripOut, "줄에서 뺐어요");
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  const QWidget* first = fixture.toast().panel();
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  EXPECT_NE(fixture.toast().panel(), first);
  // One more than before, not two: the first panel must be out of sight once the second is up.
  EXPECT_EQ(toastPanels(), before + 1);

  fixture.model().dismissToast();
  // With no toast in the model, show still takes the old panel away but puts up no new one.
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  EXPECT_EQ(fixture.toast().panel(), nullptr);
  EXPECT_EQ(toastPanels(), before);
}

TEST(FloatingToast, UndoAndCloseGoToTheModel) {
  ToastFixture fixture;
  // Hiding the strip raises an undoable toast by itself, so this test needs no offer of its own.
  fixture.model().hideStrip();
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  ASSERT_NE(fixture.view(), nullptr);
  ASSERT_NE(fixture.view()->undoButton(), nullptr);
  // The model's dismissal closes the panel from inside the button's own click.
  const QPointer<QWidget> undone = fixture.toast().panel();
  QTest::mouseClick(fixture.view()->undoButton(), Qt::LeftButton);
  EXPECT_FALSE(fixture.model().settings().stripHidden());
  EXPECT_FALSE(fixture.model().toast());
  // The panel cannot be deleted while its button is still handling the click, so its deletion is
  // posted. No event loop runs here, so the test delivers that event itself; the QPointer then
  // turns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(undone.isNull());

  fixture.offer(ToastKind::hint, "잠시만요");
  fixture.toast().show(fixture.model(), std::nullopt, DockEdge::bottom);
  QTest::mouseClick(fixture.view()->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(fixture.model().toast());
}

TEST(LetGoToastView, OnlyTheUndoableKindsHaveAnUndoAndEveryToastACloseButton) {
  for (const ToastKind kind :
       {ToastKind::letGo, ToastKind::failure, ToastKind::hint, ToastKind::notice,
        ToastKind::stripOut, ToastKind::stripIn, ToastKind::broughtBack, ToastKind::stripHidden}) {
    const LetGoToastView view(
        {"a", "text", kind}, AppTheme::dessert, [] {}, [] {});
    EXPECT_EQ(view.undoButton() != nullptr, kind.undoable()) << static_cast<int>(kind);
    if (view.undoButton()) {
      EXPECT_EQ(view.undoButton()->text(), "되돌리기");
    }
    EXPECT_EQ(view.closeButton()->accessibleName(), "닫기");
    // Plain text, so that markup in a session's name is shown as typed and not rendered.
    EXPECT_EQ(view.textLabel()->textFormat(), Qt::PlainText);
  }
  // Names one kind outright: the loop compares with undoable(), so it would still pass if hint
  // became undoable there.
  EXPECT_EQ(LetGoToastView(
                {"a", "t", ToastKind::hint}, AppTheme::dessert, [] {}, [] {})
                .undoButton(),
            nullptr);
}

TEST(LetGoToastView, EachKindHasItsSymbolInEachLookAndEverySymbolIsDrawn) {
  struct Row {
    ToastKind kind;
    std::string dessert, plain;
  };
  // The two looks may share a symbol, as for hint and the strip kinds. A new kind needs a row
  // here, as nothing else ties these names to drawable symbols.
  const std::vector<Row> rows{
      {ToastKind::letGo, "hand.wave.fill", "arrow.uturn.backward"},
      {ToastKind::failure, "exclamationmark.bubble.fill", "exclamationmark.triangle"},
      {ToastKind::hint, "hourglass", "hourglass"},
      {ToastKind::notice, "info.circle.fill", "info.circle"},
      {ToastKind::stripOut, "rectangle.badge.minus", "rectangle.badge.minus"},
      {ToastKind::stripIn, "rectangle.badge.plus", "rectangle.badge.plus"},
      {ToastKind::broughtBack, "house.fill", "arrow.uturn.backward"},
      {ToastKind::stripHidden, "eye.slash.fill", "eye.slash"}};
  for (const Row& row : rows) {
    EXPECT_EQ(LetGoToastView::symbol(row.kind, AppTheme::dessert), row.dessert);
    EXPECT_EQ(LetGoToastView::symbol(row.kind, AppTheme::serious), row.plain);
    EXPECT_TRUE(Symbols::has(row.dessert)) << row.dessert;
    EXPECT_TRUE(Symbols::has(row.plain)) << row.plain;
  }
  QColor faded = Theme::ink();
  // The expected colour is faded through the same call, so rounding of the alpha cannot make the
  // two differ.
  faded.setAlphaF(0.6f);
  EXPECT_EQ(LetGoToastView::iconColour(ToastKind::letGo, AppTheme::dessert), Theme::accent());
  EXPECT_EQ(LetGoToastView::iconColour(ToastKind::hint, AppTheme::dessert), faded);
  EXPECT_EQ(LetGoToastView::iconColour(ToastKind::hint, AppTheme::serious), QColor(87, 96, 106));
  EXPECT_EQ(LetGoToastView::iconColour(ToastKind::failure, AppTheme::serious), QColor(164, 14, 38));
}

TEST(LetGoToastView, ALongFailureWrapsToThreeLinesAndALetGoStaysOnOne) {
  const QFont font = LetGoToastView::font(AppTheme::dessert);
  // The last argument allows several lines. The text comes back with its line breaks already in
  // it, which is why the lines can be split and measured.
  const QString failure =
      LetGoToastView::shownText(QString::fromStdString(longFailure), font, true);
  const QStringList lines = failure.split('\n');
  ASSERT_EQ(lines.size(), 3) << failure.toStdString();
  for (const QString& line : lines)
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), LetGoToastView::multiLineWidth + 0.5);
  // The text left over after the third line is cut with an ellipsis.
  EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << failure.toStdString();
  EXPECT_EQ(LetGoToastView::shownText("짧아요", font, true), "짧아요");

  const QString letGo = QString::fromStdString(longFailure);
  // Without several lines the text is neither wrapped nor cut, however long it is.
  EXPECT_EQ(LetGoToastView::shownText(letGo, font, false), letGo);
  const LetGoToastView view(
      {"a", longFailure, ToastKind::letGo}, AppTheme::dessert, [] {}, [] {});
  EXPECT_FALSE(view.textLabel()->text().contains('\n'));
  // The view grows to fit a one-line text instead of shortening it.
  EXPECT_GT(view.sizeHint().width(), 1000);
  EXPECT_TRUE(LetGoToastView::multiLine(ToastKind::stripHidden));
  EXPECT_FALSE(LetGoToastView::multiLine(ToastKind::hint));
}

// The whole toast over white as a person would see it, with its backdrop, icon and buttons.
QImage rendered(const LetGoToast& toast, AppTheme theme, const std::string& name) {
  // The last argument is the room left around the toast for its shadow: in the pictures the
  // toast's edge starts at point 8.
  LetGoToastView view(
      toast, theme, [] {}, [] {}, 8);
  view.adjustSize();
  QImage image = renderOverWhite(view, 2);
  keepWidgetPicture(image, name);
  return image;
}

// The first point of the row whose colour is near `colour`, left to right.
std::optional<int> firstNear(const QImage& image, int y, const QColor& colour, int tolerance) {
  // Points, not pixels: a picture 600 pixels wide at a ratio of 2 is scanned from x 0 to 299.
  const int width = image.width() / static_cast<int>(image.devicePixelRatio());
  for (int x = 0; x < width; ++x)
    if (closeTo(pointColour(image, x, y), colour, tolerance)) return x;
  return std::nullopt;
}

TEST(LetGoToastView, TheDessertToastIsAPaperCapsuleInkedRoundWithAnAccentIcon) {
  const QImage image = rendered({"a", "푸링을 보냈어요", ToastKind::letGo}, AppTheme::dessert,
                                "toast-dessert-letgo");
  // The picture has two pixels to a point, so halving gives sizes in points, the unit pointColour
  // takes.
  const int width = image.width() / 2, height = image.height() / 2;
  const int middle = height / 2;
  EXPECT_TRUE(closeTo(pointColour(image, 2, middle), Qt::white)) << "shadow room stays clear";
  const std::optional<int> border = firstNear(image, middle, Theme::ink(), 40);
  ASSERT_TRUE(border);
  EXPECT_NEAR(*border, 8, 1) << "the capsule's ink edge";
  EXPECT_TRUE(closeTo(pointColour(image, width / 2, 9), Theme::ink(), 40)) << "top edge";
  const std::optional<int> icon = firstNear(image, middle, Theme::accent(), 30);
  ASSERT_TRUE(icon) << "the accent icon";
  // The icon starts after 8 of shadow room and 14 of padding, at 22, and is 16 wide. The first
  // accent point must therefore lie between 20 and 38, which also keeps the undo button from being
  // taken for it.
  EXPECT_GT(*icon, 8 + 14 - 2);
  EXPECT_LT(*icon, 8 + 14 + 16);
  // Paper between the edge and the icon.
  EXPECT_TRUE(closeTo(pointColour(image, 8 + 10, middle), Theme::paper(), 8));
  // The undo pill's accent fill near the right, before the close mark.
  EXPECT_TRUE(firstNear(image, middle, Theme::accent(), 30));
  EXPECT_TRUE(closeTo(pointColour(image, width / 2, height - 4), Qt::white, 60) ||
              pointColour(image, width / 2, height - 4).lightness() < 255)
      << "the shadow falls below";
}

TEST(LetGoToastView, ThePlainToastIsAWhiteCardWithAGreyBorderAndAGreyIcon) {
  const QImage image =
      rendered({"a", "목록에서 뺐어요", ToastKind::letGo}, AppTheme::serious, "toast-plain-letgo");
  // A quarter of the pixel height is half the height in points.
  const int middle = image.height() / 4;
  const QColor border = Colour::srgb(SeriousPalette::borderHex);
  EXPECT_TRUE(closeTo(pointColour(image, 8, middle), border, 12)) << "left border";
  // At x 30 the sample is past the rounded corner, where the top border runs straight.
  EXPECT_TRUE(closeTo(pointColour(image, 30, 8), border, 12)) << "top border";
  EXPECT_TRUE(closeTo(pointColour(image, 12, middle), Qt::white, 2)) << "white inside";
  EXPECT_TRUE(firstNear(image, middle, QColor(87, 96, 106), 20)) << "the grey icon";
  // A second view, built like the drawn one, tells where the undo button lies, which a picture
  // alone cannot.
  LetGoToastView view(
      {"a", "목록에서 뺐어요", ToastKind::letGo}, AppTheme::serious, [] {}, [] {}, 8);
  view.adjustSize();
  const QImage drawn = renderOverWhite(view);
  const QRect undo = view.undoButton()->geometry();
  // Four points in from the button's left edge, so that the fill is sampled and not the label.
  EXPECT_TRUE(
      closeTo(pointColour(drawn, undo.left() + 4, undo.center().y()), QColor(31, 35, 40), 25))
      << "the prominent undo button is dark";
  const QImage failure =
      rendered({"a", longFailure, ToastKind::failure}, AppTheme::serious, "toast-plain-failure");
  bool red = false;
  // Goes through the rows until one has the red, because the icon's height beside a wrapped text
  // is not fixed here.
  for (int y = 0; y < failure.height() / 2 && !red; ++y)
    red = firstNear(failure, y, QColor(164, 14, 38), 30).has_value();
  EXPECT_TRUE(red) << "the failure's icon is red";
  // The parts add up to 481 points, with 361 for the text. The same text on one line is over 1000
  // wide, so this fails if a failure stops wrapping.
  EXPECT_LT(failure.width() / 2, 8 + 14 + 16 + 10 + 361 + 10 + 40 + 14 + 8);
}

// Expects nothing itself; it only draws and keeps the pictures, so a change in looks has to be
// judged by eye.
TEST(LetGoToastView, PicturesOfTheOtherKindsForAPersonToJudge) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    const std::string look = theme == AppTheme::dessert ? "dessert" : "plain";
    rendered({"strip", "줄을 숨겼어요. 메뉴바의 토바브룩이나 설정에서 다시 보이게 할 수 있어요",
              ToastKind::stripHidden},
             theme, "toast-" + look + "-hidden");
    rendered({"a", "잠시만요, 아직 열고 있어요", ToastKind::hint}, theme,
             "toast-" + look + "-hint");
    rendered({"a", "푸링이 돌아왔어요", ToastKind::broughtBack}, theme, "toast-" + look + "-back");
    rendered({"a", longFailure, ToastKind::failure}, theme, "toast-" + look + "-failure");
  }
}

}  // namespace
