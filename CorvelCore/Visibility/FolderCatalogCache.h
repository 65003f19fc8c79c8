#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Session/SessionProvider.h"
#include "Visibility/FolderCatalog.h"

// The folder summaries of the last call, built again only when something that shapes them
// changed: a record's folder, provider, move, let-go or past standing, the visibility or the
// scratch folder. Folding and sorting every path on each publish costs more than the rest of it.
class FolderCatalogCache {
 public:
  const std::vector<FolderSummary>& summaries(const std::map<std::string, SessionEntry>& entries,
                                              const SessionVisibility& visibility,
                                              const std::optional<std::string>& scratchRoot,
                                              const FolderCatalog::CountsPast& countsPast);

 private:
  // What the summaries read of one record.
  struct Shape {
    std::string id;
    std::string cwd;
    SessionProvider provider = SessionProvider::claude;
    bool moved = false;
    bool hidden = false;
    bool countsPast = false;

    bool operator==(const Shape&) const = default;
  };
  // A shape's fields as views into the record, so that comparing one copies no path.
  using ShapeFields =
      std::tuple<std::string_view, std::string_view, SessionProvider, bool, bool, bool>;

  static ShapeFields fieldsOf(const SessionEntry& entry,
                              const FolderCatalog::CountsPast& countsPast);
  static ShapeFields fieldsOf(const Shape& shape);
  static Shape shapeOf(const SessionEntry& entry, const FolderCatalog::CountsPast& countsPast);
  bool unchanged(const std::map<std::string, SessionEntry>& entries,
                 const SessionVisibility& visibility, const std::optional<std::string>& scratchRoot,
                 const FolderCatalog::CountsPast& countsPast) const;

  std::optional<std::vector<Shape>> shapes_;
  SessionVisibility visibility_;
  std::optional<std::string> scratchRoot_;
  std::vector<FolderSummary> summaries_;
};
