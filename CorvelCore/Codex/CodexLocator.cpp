#include "CodexLocator.h"

namespace CodexLocator {

std::optional<std::string> find(const std::optional<std::string>& loginPATH,
                                const std::string& bundled,
                                const Files::IsExecutable& isExecutable) {
  const std::string_view path = loginPATH ? std::string_view(*loginPATH) : std::string_view();
  std::size_t begin = 0;
  while (begin <= path.size()) {
    std::size_t end = path.find(':', begin);
    if (end == std::string_view::npos) end = path.size();
    std::string_view folder = path.substr(begin, end - begin);
    begin = end + 1;
    if (!folder.starts_with('/')) continue;
    while (folder.ends_with('/')) folder.remove_suffix(1);
    const std::string candidate = std::string(folder) + "/codex";
    if (isExecutable(candidate)) return candidate;
  }
  if (!bundled.empty() && isExecutable(bundled)) return bundled;
  return std::nullopt;
}

}  // namespace CodexLocator
