/*
 * Ties each root to its folder name and puts the roots in order.
 */
#include "SourceRoot.h"

namespace SourceRoots {

std::string_view name(SourceRoot root) {
  switch (root) {
    case SourceRoot::HookRecord:
      return "HookRecord";
    case SourceRoot::CorvelCore:
      return "CorvelCore";
    case SourceRoot::CorvelArt:
      return "CorvelArt";
    case SourceRoot::Tovabrook:
      return "Tovabrook";
  }
  return {};
}

std::optional<SourceRoot> of(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  for (SourceRoot root : all)
    if (path.substr(0, slash) == name(root)) return root;
  return std::nullopt;
}

// Rests on the enumerators being declared lowest first: CorvelArt, 2, sees CorvelCore, 1, but not
// Tovabrook, 3. Reordering them changes the rule.
bool sees(SourceRoot from, SourceRoot to) { return to <= from; }

}  // namespace SourceRoots
