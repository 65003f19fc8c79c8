/*
 * Draws widget trees that are never shown and turns the outcome into an exit status. The Corvel
 * pictures first fill a sample model, then build their views in a still tree, and `image` lays
 * that tree out and renders it at two pixels a point. Failures at any stage end in `failed`, which
 * prints the line and supplies the status 1. The icon and benchmark commands use no tree and only
 * translate the result of the code they call.
 */
#include "Render/Snapshot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QColor>
#include <QLayout>
#include <QSizeF>
#include <QVBoxLayout>

#include "Characters/CharacterID.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/CorvelUnderMap.h"
#include "Corvel/LegendView.h"
#include "Icon/AppIcon.h"
#include "L10n/L10n.h"
#include "Picture/OffscreenImage.h"
#include "Picture/PngFile.h"
#include "Render/Ground.h"
#include "Render/Marketing.h"
#include "Render/RenderFriends.h"
#include "Render/StripBench.h"
#include "Samples/SampleCorvel.h"
#include "Scene/SceneKind.h"
#include "Sheets/ContactSheet.h"
#include "Style/Theme.h"

namespace Snapshot {

namespace {

int failed(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  return 1;
}

// Every layout of the tree, parents before children, so that each lays out in its final size.
void activateLayouts(QWidget& tree) {
  // The root comes first by itself, since findChildren lists only its descendants.
  if (QLayout* layout = tree.layout()) layout->activate();
  for (QWidget* child : tree.findChildren<QWidget*>())
    if (QLayout* layout = child->layout()) layout->activate();
}

// The command's picture written to the path, or its message for a missing picture or file.
int written(const std::optional<QImage>& picture, const std::filesystem::path& path,
            const std::string& command) {
  if (!picture) return failed(command + " render failed");
  if (!PngFile::write(*picture, path)) return failed(command + " write failed: " + path.string());
  return 0;
}

constexpr int corvelPadding = 12;
constexpr double underMapWidth = 778;

}  // namespace

std::optional<QImage> image(QWidget& tree, double scale) {
  // Polishing applies styles and fonts, which can change size hints, so it comes before any
  // measuring.
  tree.ensurePolished();
  activateLayouts(tree);
  // The first activation makes the hint reflect the children; the second spreads the new size
  // through the tree, as a widget that is never shown gets no layout pass from an event loop.
  const QSize ideal = tree.sizeHint();
  tree.resize(ideal);
  activateLayouts(tree);
  auto picture = OffscreenImage::blank(QSizeF(ideal), scale);
  if (!picture) return std::nullopt;
  // With DrawChildren alone the root's own background is left out, so areas that no child paints
  // stay transparent.
  tree.render(&*picture, QPoint(), QRegion(), QWidget::DrawChildren);
  return picture;
}

int legend(const std::filesystem::path& path) {
  StillTree tree(legendStill, QColor(244, 238, 240), 16, QBoxLayout::LeftToRight, 16);
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    // Each theme gets its own white panel, parented to the ground, which owns and deletes it.
    auto* white = new Ground(Qt::white, &tree.ground());
    auto* column = new QVBoxLayout(white);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new LegendView(theme, {CharacterID::pudding, 0}, {}, white));
    tree.add(*white, Qt::AlignTop);
  }
  if (const auto failure = ContactSheet::writeImage(image(tree.root(), 2), path))
    return failed("legend failed: " + std::string(ContactSheet::toString(*failure)));
  return 0;
}

int corvelWindow(const std::filesystem::path& path, bool waiting, std::int64_t out,
                 std::int64_t past, Instant now) {
  auto shown = RenderFriends::window(now, L10n::isKorean(), out, past);
  // Declared before the tree, so the views are destroyed before the model they draw from.
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  // The friends, the strip setting and the selection are all in place before a view is built, so
  // the views start from the final state.
  model.store().showSample(std::move(shown.friends), std::move(shown.past));
  model.settings().setWaitingOnlyStrip(waiting);
  model.setSelection(std::string(SampleCorvel::approvalID));

  StillTree tree(windowStill, Theme::paperDeep(), corvelPadding, QBoxLayout::TopToBottom, 0);
  // The tree's ground owns both views through their parent; the band is added second and so lands
  // under the map.
  tree.add(*new CorvelMapView(model, 5, SceneKind::meadow, &tree.ground()), Qt::AlignLeft);
  tree.add(*new CorvelUnderMap(model, underMapWidth, &tree.ground()), Qt::AlignLeft);
  return written(image(tree.root(), 2), path, "corvel window");
}

std::optional<QImage> corvelMapImage(std::int64_t rows, std::optional<std::int64_t> busy,
                                     Instant now) {
  auto friends = RenderFriends::map(now, L10n::isKorean(), busy);
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  model.store().showSample(std::move(friends), {});
  model.setSelection(std::string(SampleCorvel::approvalID));

  StillTree tree(mapStill, Theme::paperDeep(), corvelPadding, QBoxLayout::TopToBottom, 0);
  // Clamped while still 64 bits wide, so a huge count cannot overflow the int: 0 gives 1 row and
  // 5000 gives 1000.
  const int minRows = static_cast<int>(std::clamp<std::int64_t>(rows, 1, 1000));
  tree.add(*new CorvelMapView(model, minRows, SceneKind::meadow, &tree.ground()));
  return image(tree.root(), 2);
}

int corvelMap(const std::filesystem::path& path, std::int64_t rows,
              std::optional<std::int64_t> busy, Instant now) {
  return written(corvelMapImage(rows, busy, now), path, "corvel map");
}

int appIcon(const std::filesystem::path& folder) {
  if (const auto failure = AppIcon::writeIconset(folder))
    return failed("app icon failed: " + AppIcon::describe(*failure));
  return 0;
}

int benchOverlay(std::int64_t frames, StripSize size, std::ostream& out) {
  // Refused before the run because the table divides the elapsed time by the number of frames.
  if (frames < 1) return failed("bench overlay failed: frames must be at least 1");
  // The table has already been written by the time missing frames turn the status into 1.
  if (const std::int64_t missing = StripBench::run(frames, size, out); missing > 0)
    return failed("bench overlay failed: " + std::to_string(missing) + " frames rendered no image");
  return 0;
}

}  // namespace Snapshot
