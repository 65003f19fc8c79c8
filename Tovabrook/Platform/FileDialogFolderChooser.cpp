/*
 * Asks for a folder with a Qt file dialog and hands back the first selected path, or none after a
 * cancel.
 */
#include "Platform/FileDialogFolderChooser.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

std::optional<std::string> FileDialogFolderChooser::choose(QWidget& over,
                                                           const std::string& confirm) {
  QFileDialog dialog(&over);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(confirm));
  // Blocks the caller in a nested event loop, so the app's other events still run meanwhile.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front().toStdString();
}
