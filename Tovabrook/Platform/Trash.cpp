#include "Platform/Trash.h"

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QStandardPaths>

namespace Trash {

std::optional<std::string> move(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path data =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  std::error_code missing;
  if (fs::create_directories(data, missing)) fs::permissions(data, fs::perms::owner_all, missing);
  if (missing) return missing.message();
  const fs::path home = data / "Trash";
  for (const fs::path& folder : {home, home / "files", home / "info"}) {
    std::error_code error;
    // Only what is made here is made private; a Trash the user has stays as it is.
    if (fs::create_directory(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) return error.message();
  }
  QFile item(QString::fromStdString(path));
  if (!item.moveToTrash()) return item.errorString().toStdString();
  return std::nullopt;
}

}  // namespace Trash
