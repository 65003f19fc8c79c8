/*
 * Keeps the last summaries together with the inputs they were built from, and builds them again
 * when a comparison finds a difference. The result is a reference to the cache's own vector, so a
 * later call that rebuilds changes what an earlier caller sees.
 */
#include "Visibility/FolderCatalogCache.h"

const std::vector<FolderSummary>& FolderCatalogCache::summaries(
    const std::map<std::string, SessionEntry>& entries, const SessionVisibility& visibility,
    const std::optional<std::string>& scratchRoot, const FolderCatalog::CountsPast& countsPast) {
  if (unchanged(entries, visibility, scratchRoot, countsPast)) return summaries_;
  std::vector<Shape> shapes;
  shapes.reserve(entries.size());
  // Stored in the map's order, which `unchanged` relies on to pair shapes with records.
  for (const auto& [id, entry] : entries) shapes.push_back(shapeOf(entry, countsPast));
  shapes_ = std::move(shapes);
  visibility_ = visibility;
  scratchRoot_ = scratchRoot;
  summaries_ = FolderCatalog::summaries(entries, visibility, scratchRoot, countsPast);
  return summaries_;
}

FolderCatalogCache::ShapeFields FolderCatalogCache::fieldsOf(
    const SessionEntry& entry, const FolderCatalog::CountsPast& countsPast) {
  // `countsPast` is asked just for let-go records, as the catalog does, so its answer for others
  // can't force a rebuild. The tuple's texts are views and must not outlive the entry.
  return {entry.id,       entry.cwd,
          entry.provider, entry.movedTo.has_value(),
          entry.hidden,   entry.hidden && countsPast(entry)};
}

FolderCatalogCache::ShapeFields FolderCatalogCache::fieldsOf(const Shape& shape) {
  return {shape.id, shape.cwd, shape.provider, shape.moved, shape.hidden, shape.countsPast};
}

FolderCatalogCache::Shape FolderCatalogCache::shapeOf(const SessionEntry& entry,
                                                      const FolderCatalog::CountsPast& countsPast) {
  const auto [id, cwd, provider, moved, hidden, pastCounts] = fieldsOf(entry, countsPast);
  return Shape{.id = std::string(id),
               .cwd = std::string(cwd),
               .provider = provider,
               .moved = moved,
               .hidden = hidden,
               .countsPast = pastCounts};
}

bool FolderCatalogCache::unchanged(const std::map<std::string, SessionEntry>& entries,
                                   const SessionVisibility& visibility,
                                   const std::optional<std::string>& scratchRoot,
                                   const FolderCatalog::CountsPast& countsPast) const {
  // Without shapes nothing was built yet, so a first call builds even for no entries. Equal sizes
  // also keep the iterator below from running past the end.
  if (!shapes_ || shapes_->size() != entries.size() || visibility_ != visibility ||
      scratchRoot_ != scratchRoot)
    return false;
  auto shape = shapes_->begin();
  for (const auto& [id, entry] : entries)
    if (fieldsOf(*shape++) != fieldsOf(entry, countsPast)) return false;
  return true;
}
