#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

// Where tests keep pictures for a person to look at: a folder of the system's temporary folder,
// named by the module, that each run overwrites.
inline std::filesystem::path keptPictureFolder(const std::string& module) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / module;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

inline bool keepPictureIn(const std::string& module, const QImage& image, const std::string& name) {
  const std::filesystem::path file = keptPictureFolder(module) / (name + ".png");
  return image.save(QString::fromStdString(file.string()), "PNG");
}
