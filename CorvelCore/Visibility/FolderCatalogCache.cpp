#include "Visibility/FolderCatalogCache.h"

const std::vector<FolderSummary>& FolderCatalogCache::summaries(
    const std::map<std::string, SessionEntry>& entries, const SessionVisibility& visibility,
    const std::optional<std::string>& scratchRoot, const FolderCatalog::CountsPast& countsPast) {
  if (unchanged(entries, visibility, scratchRoot, countsPast)) return summaries_;
  std::vector<Shape> shapes;
  shapes.reserve(entries.size());
  for (const auto& [id, entry] : entries) shapes.push_back(shapeOf(entry, countsPast));
  shapes_ = std::move(shapes);
  visibility_ = visibility;
  scratchRoot_ = scratchRoot;
  summaries_ = FolderCatalog::summaries(entries, visibility, scratchRoot, countsPast);
  return summaries_;
}

FolderCatalogCache::Shape FolderCatalogCache::shapeOf(const SessionEntry& entry,
                                                      const FolderCatalog::CountsPast& countsPast) {
  return Shape{.id = entry.id,
               .cwd = entry.cwd,
               .provider = entry.provider,
               .moved = entry.movedTo.has_value(),
               .hidden = entry.hidden,
               .countsPast = entry.hidden && countsPast(entry)};
}

bool FolderCatalogCache::unchanged(const std::map<std::string, SessionEntry>& entries,
                                   const SessionVisibility& visibility,
                                   const std::optional<std::string>& scratchRoot,
                                   const FolderCatalog::CountsPast& countsPast) const {
  if (!shapes_ || shapes_->size() != entries.size() || visibility_ != visibility ||
      scratchRoot_ != scratchRoot)
    return false;
  auto shape = shapes_->begin();
  for (const auto& [id, entry] : entries)
    if (*shape++ != shapeOf(entry, countsPast)) return false;
  return true;
}
