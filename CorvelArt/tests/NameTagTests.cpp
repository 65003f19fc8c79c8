/*
 * Checks the name tag from its texts to its pixels. The layout tests replace the font with a
 * measure that counts bytes, so each rectangle can be worked out by hand. The painting tests use
 * the real fonts and take their probe points from the layout of the same tag at the same fixed
 * time, which keeps them valid whatever the text's width is.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Palette/Palette.h"
#include "Symbols/Symbols.h"
#include "Tags/NameTag.h"

namespace {

// A fixed time, so that elapsed texts, and with them the tag's width, are the same on every run.
const Instant now(1'800'000'000);
// Room on each side of a painted tag, needed to see the shadow below it and the clear space above.
constexpr int margin = 8;

// Every text 7 points per byte and 15 high, so that sizes are exact.
const TextMeasure byBytes = [](std::string_view text, const QFont&) {
  // Bytes, not characters: "…" counts 3 and so does each Hangul syllable in UTF-8.
  return QSizeF(7.0 * static_cast<double>(text.size()), 15);
};

NameTag tag(std::string name, CorvelState state, bool rc = false,
            std::optional<Instant> since = std::nullopt) {
  return {std::move(name), std::move(state), SessionOrigin::terminal, rc, since};
}

QImage painted(const NameTag& nameTag) {
  // Sized with the same time and language as the painting below, since both change the status text
  // and so the width. Rounding up keeps a last partial point on the canvas.
  const QSizeF size = nameTag.size(now, Localizer::korean());
  QImage image = transparentImage(static_cast<int>(std::ceil(size.width())) + 2 * margin,
                                  static_cast<int>(std::ceil(size.height())) + 2 * margin, 2);
  QPainter painter(&image);
  nameTag.paint(painter, QPointF(margin, margin), now, Localizer::korean());
  painter.end();
  return image;
}

// Takes a point in the tag's own coordinates and drops its fraction before adding the margin: x
// 0.5 reads column 8, the tag's first, and y -3 reads row 5, above the tag.
QColor at(const QImage& image, QPointF point) {
  return meanPremultiplied(image, static_cast<int>(point.x()) + margin,
                           static_cast<int>(point.y()) + margin);
}

// The limit counts characters, so 14 Hangul syllables stay whole though they take 42 bytes. At 15
// characters the first 14 are kept and "…" comes on top of the limit. The cut is for display only:
// the tooltip and the accessibility label carry the full name.
TEST(NameTag, CutsNamesByTheOneRule) {
  EXPECT_EQ(NameTag::maxCharacters, 14u);
  EXPECT_EQ(NameTag::truncated("abcdefghijklmn"), "abcdefghijklmn");
  EXPECT_EQ(NameTag::truncated("abcdefghijklmno"), "abcdefghijklmn…");
  EXPECT_EQ(NameTag::truncated("가나다라마바사아자차카타파하거"), "가나다라마바사아자차카타파하…");
  const NameTag long_ = tag("abcdefghijklmnopqrstuvwxyz", CorvelState::done());
  EXPECT_EQ(long_.tooltip(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(long_.accessibilityLabel(now, Localizer::korean()),
            "abcdefghijklmnopqrstuvwxyz, " + CorvelState::done().label(Localizer::korean()));
  // Measured on the cut name.
  EXPECT_EQ(long_.layout(now, Localizer::korean(), byBytes).name.width(), 7 * (14 + 3));
}

// Under a minute the text says just now, and a start 90 s in the future, as from a clock that is
// off, reads the same instead of showing a negative time.
TEST(NameTag, StatusTextAddsTheTimeSinceOnlyWhenItIsSet) {
  const Localizer korean = Localizer::korean();
  const std::string label = CorvelState::working().label(korean);
  struct Case {
    std::optional<Instant> since;
    std::string status;
  };
  const std::vector<Case> cases{
      {std::nullopt, label},
      {now - 30, label + " · 방금"},
      {now + 90, label + " · 방금"},
      {now - 3 * 60, label + " · " + CorvelState::elapsedLabel(180, korean)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tag("web", CorvelState::working(), false, c.since).statusText(now, korean), c.status);
  // The time is the one passed in, read on each call.
  const NameTag since = tag("web", CorvelState::working(), false, now - 30);
  // The same tag asked 7200 s later counts 7200 + 30 = 7230 s, so nothing is kept from the first
  // call.
  EXPECT_EQ(since.statusText(now + 7200, korean),
            label + " · " + CorvelState::elapsedLabel(7230, korean));
}

TEST(NameTag, LaysOutTwoCentredLinesInsideItsPadding) {
  const Localizer korean = Localizer::korean();
  // "web": 21 wide; the label of working, measured the same way.
  const NameTag plain = tag("web", CorvelState::working());
  const auto parts = plain.layout(now, korean, byBytes);
  const double status = 7.0 * static_cast<double>(plain.statusText(now, korean).size());
  // A line is an icon, a gap of 4 and its text: dot 8 and status below, symbol 10 and name above,
  // 10 + 4 + 21 = 35. The wider one sets the content's width and the other is centred in it.
  const double second = 8 + 4 + status;
  const double first = 10 + 4 + 21;
  const double content = std::max(first, second);
  // The padding is 9 at each side and 5 above and below, so the height is 5 + 15 + 2 + 15 + 5 =
  // 42. Icons are centred on their line: (15 - 10) / 2 = 2.5 for the symbol, (15 - 8) / 2 = 3.5
  // for the dot.
  EXPECT_EQ(parts.size, QSizeF(content + 18, 15 + 2 + 15 + 10));
  EXPECT_EQ(parts.symbol, QRectF(9 + (content - first) / 2, 5 + 2.5, 10, 10));
  EXPECT_FALSE(parts.antenna);
  EXPECT_EQ(parts.name, QRectF(parts.symbol.right() + 4, 5, 21, 15));
  EXPECT_EQ(parts.dot, QRectF(9 + (content - second) / 2, 22 + 3.5, 8, 8));
  EXPECT_EQ(parts.status, QRectF(parts.dot.right() + 4, 22, status, 15));
  EXPECT_FALSE(parts.capsule);
}

TEST(NameTag, AnEmptyNameKeepsItsSymbolAndAntenna) {
  const auto parts = tag("", CorvelState::done(), true).layout(now, Localizer::korean(), byBytes);
  ASSERT_TRUE(parts.antenna);
  EXPECT_EQ(parts.antenna->left(), parts.symbol.right() + 4);
  EXPECT_EQ(parts.name.width(), 0);
  EXPECT_EQ(parts.symbol.size(), QSizeF(10, 10));
  // Every origin listed must name a symbol that exists; a new origin belongs in this list too.
  for (const SessionOrigin origin :
       {SessionOrigin::terminal, SessionOrigin::background, SessionOrigin::desktop,
        SessionOrigin::ide, SessionOrigin::codexApp})
    EXPECT_TRUE(Symbols::has(NameTag::symbolName(origin))) << NameTag::symbolName(origin);
  EXPECT_TRUE(Symbols::has(NameTag::antennaSymbol));
}

// The capsule adds 6 at each end of the second line and 1 above and below it, so an urgent tag is
// 44 high instead of 42. A scheduled state counts as calm although it carries a time.
TEST(NameTag, OnlyUrgentStatesPadTheirSecondLineOnACapsule) {
  struct Case {
    CorvelState state;
    bool urgent;
  };
  const std::vector<Case> cases{
      {CorvelState::trouble("boom"), true},
      {CorvelState::needsAttention(AttentionKind::approval, "allow?"), true},
      {CorvelState::scheduled(now + 600), false},
      {CorvelState::done(), false},
  };
  for (const Case& c : cases) {
    const NameTag urgent = tag("web", c.state);
    const auto parts = urgent.layout(now, Localizer::korean(), byBytes);
    const double status =
        7.0 * static_cast<double>(urgent.statusText(now, Localizer::korean()).size());
    const std::string kind(toString(c.state.kind()));
    // Stops the test on a mismatch, because the checks below read the capsule, and reading an
    // empty optional is undefined.
    ASSERT_EQ(parts.capsule.has_value(), c.urgent) << kind;
    EXPECT_EQ(parts.size.height(), 15 + 2 + 15 + (c.urgent ? 2 : 0) + 10) << kind;
    if (!c.urgent) continue;
    EXPECT_EQ(parts.capsule->size(), QSizeF(8 + 4 + status + 12, 17)) << kind;
    EXPECT_EQ(parts.dot.left(), parts.capsule->left() + 6) << kind;
    EXPECT_EQ(parts.status.top(), parts.capsule->top() + 1) << kind;
  }
}

TEST(NameTag, PaintsTheStickerWithATintBehindAnUrgentLine) {
  const NameTag trouble{"디저트 가게", CorvelState::trouble("boom"), SessionOrigin::ide, true,
                        now - 600};
  const NameTag scheduled{"디저트 가게", CorvelState::scheduled(now + 600),
                          SessionOrigin::background, false, std::nullopt};
  const QImage urgent = painted(trouble);
  const QImage calm = painted(scheduled);
  keepPicture(urgent, "name-tag-trouble");
  keepPicture(calm, "name-tag-scheduled");
  for (const SessionOrigin origin :
       {SessionOrigin::terminal, SessionOrigin::desktop, SessionOrigin::codexApp})
    keepPicture(painted({"web-app", CorvelState::working(), origin, false, now - 90}),
                "name-tag-working-" + std::string(toString(origin)));

  // Laid out without a measure of its own, just as painted() sizes and paints, so these rectangles
  // match the pixels.
  const auto urgentParts = trouble.layout(now, Localizer::korean());
  const auto calmParts = scheduled.layout(now, Localizer::korean());
  // Between the capsule's left end and the dot: the dot colour at 28 % over the cream.
  const QPointF tinted(urgentParts.capsule->left() + 3, urgentParts.capsule->center().y());
  QColor tint = Palette::dot(trouble.state);
  const QColor cream = Palette::tagBackground();
  // Source-over by hand: 28 % of the dot's colour and 72 % of the cream, rounded per channel. The
  // point is 3 in from the capsule's end, halfway to the dot at 6.
  const QColor expected(static_cast<int>(std::lround(cream.red() * 0.72 + tint.red() * 0.28)),
                        static_cast<int>(std::lround(cream.green() * 0.72 + tint.green() * 0.28)),
                        static_cast<int>(std::lround(cream.blue() * 0.72 + tint.blue() * 0.28)));
  EXPECT_TRUE(near(at(urgent, tinted), expected, 3));
  EXPECT_TRUE(
      near(at(calm, QPointF(calmParts.dot.left() - 3, calmParts.dot.center().y())), cream, 1));
  // The dot, its ink ring, the ink border and the cream inside it.
  EXPECT_TRUE(near(at(urgent, urgentParts.dot.center()), tint, 6));
  // Column 0 of the tag is the ink border; at 4 it is plain cream, as the content starts only at
  // 9.
  EXPECT_TRUE(near(at(urgent, QPointF(0.5, urgentParts.size.height() / 2)), Palette::ink(), 6));
  EXPECT_TRUE(near(at(urgent, QPointF(4, urgentParts.size.height() / 2)), cream, 1));
  // The shadow falls below the tag.
  const QColor shadow =
      at(urgent, QPointF(urgentParts.size.width() / 2, urgentParts.size.height() + 1));
  // Bounds instead of an exact value: the shadow must be visible yet faint, and it must not reach
  // 3 points above the tag.
  EXPECT_GT(shadow.alpha(), 5);
  EXPECT_LT(shadow.alpha(), 80);
  EXPECT_EQ(at(urgent, QPointF(urgentParts.size.width() / 2, -3)).alpha(), 0);
}

TEST(NameTag, TheSymbolsShowInTheirColours) {
  const NameTag remote{"", CorvelState::working(), SessionOrigin::terminal, true, std::nullopt};
  const QImage image = painted(remote);
  keepPicture(image, "name-tag-empty-remote");
  const auto parts = remote.layout(now, Localizer::korean());
  // The terminal's body above its prompt, in ink at 75 % over the cream.
  const QColor cream = Palette::tagBackground();
  const QColor ink = Palette::ink();
  const QColor symbolInk(static_cast<int>(std::lround(cream.red() * 0.25 + ink.red() * 0.75)),
                         static_cast<int>(std::lround(cream.green() * 0.25 + ink.green() * 0.75)),
                         static_cast<int>(std::lround(cream.blue() * 0.25 + ink.blue() * 0.75)));
  EXPECT_TRUE(near(at(image, parts.symbol.topLeft() + QPointF(5, 2)), symbolInk, 10));
  // Some device pixels of the antenna in the accent itself.
  int accent = 0;
  // The loop walks device pixels, so the layout's points get the margin added and are then doubled
  // for the image's ratio of 2.
  for (int y = 2 * (margin + static_cast<int>(parts.antenna->top()));
       y < 2 * (margin + static_cast<int>(parts.antenna->bottom())); ++y)
    for (int x = 2 * (margin + static_cast<int>(parts.antenna->left()));
         x < 2 * (margin + static_cast<int>(parts.antenna->right())); ++x)
      if (near(image.pixelColor(x, y), Palette::accent(), 16)) ++accent;
  // Counting matches avoids tying the test to the exact place of the antenna's strokes; more than
  // 10 are needed, so a stray pixel or two cannot pass.
  EXPECT_GT(accent, 10);
}

}  // namespace
