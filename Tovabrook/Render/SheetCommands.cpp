/*
 * Turns each sheet command into a list of steps and runs them until one fails. Every step writes
 * one image, the main sheet first at the given path and the others under names derived from it.
 */
#include "Render/SheetCommands.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Sheets/ContactSheet.h"

namespace {

using Step = std::function<std::optional<ContactSheet::RenderError>()>;

// Runs the steps in order; the first failure is reported after `prefix` and ends the command.
int run(const std::vector<Step>& steps, std::string_view prefix) {
  // An empty optional means the step succeeded; later steps are not tried after an error.
  for (const Step& step : steps) {
    if (const auto error = step()) {
      const std::string line =
          std::string(prefix) + std::string(ContactSheet::toString(*error)) + "\n";
      std::fputs(line.c_str(), stderr);
      return 1;
    }
  }
  return 0;
}

std::filesystem::path sibling(const std::filesystem::path& path, const std::string& suffix) {
  return SheetCommands::base(path).string() + suffix;
}

}  // namespace

namespace SheetCommands {

std::filesystem::path base(const std::filesystem::path& path) {
  // Works on a copy: "out/sheet.png" becomes "out/sheet", from which `sibling` makes
  // "out/sheet-scenes.png".
  return std::filesystem::path(path).replace_extension();
}

int contactSheet(const std::filesystem::path& to) {
  return run({[&] { return ContactSheet::render(to); },
              [&] { return ContactSheet::renderCharacters(sibling(to, "-characters.png")); },
              [&] { return ContactSheet::renderScenes(sibling(to, "-scenes.png")); }},
             "contact sheet failed: ");
}

int candidateSheet(const std::filesystem::path& to, std::span<const CharacterID> candidates) {
  const std::vector<CharacterID> ids(candidates.begin(), candidates.end());
  std::vector<Step> steps = {[&] { return ContactSheet::renderCandidates(ids, to); }};
  // The id is captured by value because the loop variable is gone when the step runs; `to` and
  // `ids` outlive the run and can be held by reference.
  for (const CharacterID id : ids)
    steps.push_back([&to, id] {
      return ContactSheet::renderCandidate(id, 280,
                                           sibling(to, "-" + std::string(toString(id)) + ".png"));
    });
  return run(steps, "candidate sheet failed: ");
}

}  // namespace SheetCommands
