#pragma once

#include <filesystem>
#include <span>

#include "Characters/CharacterID.h"

// The developer commands that write the sheets, answering the process's exit status. Each stops
// at its first failure, says so in one line on standard error and leaves what it wrote.
namespace SheetCommands {

// The path without its extension, which the sibling files are named from.
std::filesystem::path base(const std::filesystem::path& path);

// The contact sheet at the path, then the character and scene sheets beside it.
int contactSheet(const std::filesystem::path& to);
// The review sheet of the candidates at the path, then each candidate large beside it.
int candidateSheet(const std::filesystem::path& to,
                   std::span<const CharacterID> candidates = CharacterID::pendingApproval());

}  // namespace SheetCommands
