/*
 * Writes the picture files one after another from a single sample model and a single moment. Each
 * file is a step in a list, filled according to the look and then run in order until one reports
 * an error.
 */
#include "Render/MarketingRender.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "L10n/L10n.h"
#include "Render/GifWriter.h"
#include "Render/Marketing.h"
#include "Render/MarketingFrames.h"
#include "Render/MarketingViews.h"
#include "Render/SheetPicture.h"
#include "Render/StillPicture.h"
#include "Time/SystemClock.h"

namespace Marketing {

namespace {

constexpr int wideWidth = 1600;
constexpr double frameDelay = 0.04;

int failed(const std::string& description) {
  const std::string line = "marketing render failed: " + description + "\n";
  std::fputs(line.c_str(), stderr);
  return 1;
}

}  // namespace

int render(const std::filesystem::path& folder, AppTheme theme) {
  // With an error code the call does not throw on a file system failure, and a folder that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return failed(error.message());

  const std::string lang = L10n::isKorean() ? "ko" : "en";
  // Read once, so the sample data and every picture agree on the time.
  const Instant now = SystemClock::now();
  const std::unique_ptr<SampleModel> sample = sampleModel(now, theme);
  AppModel& model = sample->model();
  const auto file = [&](const std::string& stem, const char* extension) {
    return folder / (stem + lang + extension);
  };

  using Step = std::function<std::optional<WriteError>()>;
  // The steps capture locals by reference and must run before this function returns. They also
  // share the model: the hero step comes first and changes its selection.
  std::vector<Step> steps;
  // Only the serious look is marked in the name: "hero-serious-ko.png" beside "hero-ko.png".
  const std::string look = theme == AppTheme::serious ? "serious-" : "";
  steps.push_back([&] {
    return writePNG(SheetPicture{hero(model, now)}, file("hero-" + look, ".png"), wideWidth);
  });
  steps.push_back([&] {
    return writePNG(SheetPicture{strip(model)}, file("strip-" + look, ".png"), wideWidth);
  });
  if (theme == AppTheme::dessert) {
    steps.push_back(
        [&] { return writePNG(SheetPicture{menu(model, now)}, file("menu-", ".png")); });
    steps.push_back([&] { return writePNG(SheetPicture{states(now)}, file("states-", ".png")); });
    steps.push_back([&] { return writeGIF(dragFrames(model), frameDelay, file("drag-", ".gif")); });
    steps.push_back(
        [&] { return writeGIF(doneFrames(model, now), frameDelay, file("done-", ".gif")); });
  }
  for (const Step& step : steps)
    if (const std::optional<WriteError> stopped = step()) return failed(stopped->description());
  return 0;
}

}  // namespace Marketing
