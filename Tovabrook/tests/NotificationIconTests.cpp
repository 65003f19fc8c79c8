/*
 * Checks when a notification has to carry the app's picture: while the icon theme has no such icon
 * the picture is given, and once the theme has it nothing is. The fixture points Qt's process-wide
 * icon theme settings at a temporary folder that starts with an index but no icon, and puts the
 * earlier settings back when it goes. The test asks once before installing the icon and once
 * after, so its steps can't be reordered.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include "Art/AppWindowIcon.h"
#include "Notify/NotificationIcon.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// An icon theme in a folder of its own, searched alone while the value lives.
class IconThemeFolder {
 public:
  // Both global settings are read before the body replaces them, since the destructor restores
  // from these copies.
  IconThemeFolder() : searched_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
    fs::create_directories(folder_.path() / "hicolor/64x64/apps");
    // The unnamed stream closes at the end of the statement, so the index is on disk before Qt is
    // pointed at the folder.
    std::ofstream(folder_.path() / "hicolor/index.theme")
        << "[Icon Theme]\nName=Hicolor\nDirectories=64x64/apps\n\n"
           "[64x64/apps]\nSize=64\nType=Fixed\n";
    QIcon::setThemeSearchPaths({QString::fromStdString(folder_.path().string())});
    QIcon::setThemeName("hicolor");
  }
  ~IconThemeFolder() {
    QIcon::setThemeSearchPaths(searched_);
    QIcon::setThemeName(theme_);
  }
  IconThemeFolder(const IconThemeFolder&) = delete;
  IconThemeFolder& operator=(const IconThemeFolder&) = delete;

  void install() {
    AppWindowIcon::picture(64).save(
        QString::fromStdString((folder_.path() / "hicolor/64x64/apps/tovabrook.png").string()));
    // The theme is read again from its folders.
    QIcon::setThemeSearchPaths({QString::fromStdString(folder_.path().string())});
  }

 private:
  TempDir folder_;
  QStringList searched_;
  QString theme_;
};

TEST(NotificationIcon, ThePictureGoesAlongOnlyWhileTheIconThemeLacksTheAppsIcon) {
  IconThemeFolder theme;
  const std::optional<QImage> fromTheBuildTree = NotificationIcon::pictureUnlessThemed();
  ASSERT_TRUE(fromTheBuildTree);
  EXPECT_EQ(*fromTheBuildTree, AppWindowIcon::picture(NotificationIcon::picturePixels));
  EXPECT_EQ(fromTheBuildTree->size(), QSize(64, 64));
  theme.install();
  EXPECT_EQ(NotificationIcon::pictureUnlessThemed(), std::nullopt);
}

}  // namespace
