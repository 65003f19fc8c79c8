#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Session/SessionEntry.h"
#include "Visibility/FolderSummary.h"
#include "Visibility/SessionVisibility.h"

// The per-folder summaries of the folder filter.
namespace FolderCatalog {

// Whether a let-go record counts as a past friend of its folder.
using CountsPast = std::function<bool(const SessionEntry&)>;

// One summary per folder that holds a record of a shown provider, and one for every hidden
// folder, so that each can be shown again; project sessions count whatever the visibility says
// of them. Folders in file-browser order, the scratch folder last.
std::vector<FolderSummary> summaries(const std::map<std::string, SessionEntry>& entries,
                                     const SessionVisibility& visibility,
                                     const std::optional<std::string>& scratchRoot,
                                     const CountsPast& countsPast);

}  // namespace FolderCatalog
