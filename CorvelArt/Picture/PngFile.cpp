/*
 * Encodes the image into a QSaveFile, whose temporary file takes the target's name only at commit
 * and is discarded after cancelWriting.
 */
#include "Picture/PngFile.h"

#include <QImageWriter>
#include <QSaveFile>
#include <QString>

namespace PngFile {

bool write(const QImage& image, const std::filesystem::path& path) {
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace PngFile
