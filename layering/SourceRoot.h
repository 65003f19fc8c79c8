#pragma once

#include <array>
#include <optional>
#include <string_view>

// One of the repository's include roots, lowest first. Each target puts its own root and the
// ones below it on its include path, so a root sees only itself and lower roots.
enum class SourceRoot { HookRecord, CorvelCore, CorvelArt, Tovabrook };

namespace SourceRoots {

inline constexpr std::array<SourceRoot, 4> all = {SourceRoot::HookRecord, SourceRoot::CorvelCore,
                                                  SourceRoot::CorvelArt, SourceRoot::Tovabrook};

// The folder name of the root, which is also the first component of its files' paths.
std::string_view name(SourceRoot root);

// The root a repository-relative path lies in; none for a path outside the four.
std::optional<SourceRoot> of(std::string_view path);

// Whether files of `from` can include files of `to`: the root itself and those below it.
bool sees(SourceRoot from, SourceRoot to);

}  // namespace SourceRoots
