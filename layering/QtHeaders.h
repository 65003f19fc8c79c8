#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The headers under Qt's include root, found as Qt's include path finds them: from the root
// itself and from each module's folder directly under it, so that <QString> and
// <QtCore/QString> are both QtCore/QString.
class QtHeaders {
 public:
  // Every file under the root, relative to it and with "/" between folders.
  explicit QtHeaders(const std::vector<std::string>& files);

  // The files, relative to the root, that the include could name; empty when Qt has none.
  std::vector<std::string> find(std::string_view include) const;

 private:
  std::set<std::string, std::less<>> files_;
  std::set<std::string> modules_;
};
