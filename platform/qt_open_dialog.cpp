#include "platform/qt_open_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QString>

namespace tavrin {
namespace {

// Only the exact pattern is replaced; every other one passes unchanged.
QString QtPattern(const QString& pattern) {
  return pattern == "*.*" ? QString("*") : pattern;
}

void Configure(QFileDialog& file_dialog, const OpenDialogState& dialog) {
  file_dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The entries read as their names alone, without the patterns.
  file_dialog.setOption(QFileDialog::HideNameFilterDetails);
  file_dialog.setAcceptMode(QFileDialog::AcceptOpen);
  file_dialog.setFileMode(QFileDialog::ExistingFile);
  // Technicians' files come as FW.BIN and fw.bin alike.
  file_dialog.setFilter(file_dialog.filter() & ~QDir::CaseSensitive);
  const QStringList filters = QtNameFilters(dialog.filter);
  file_dialog.setNameFilters(filters);
  if (!filters.isEmpty()) file_dialog.selectNameFilter(filters.front());
  // Without a folder to start in, Qt would open where its dialog was last seen, in this
  // run or in an earlier one (it keeps that in the user's settings); the empty folder
  // means the current one.
  file_dialog.setDirectory(dialog.initial_folder.empty()
                               ? QDir::currentPath()
                               : QString::fromStdString(dialog.initial_folder));
  if (!dialog.file_name.empty()) file_dialog.selectFile(QString::fromStdString(dialog.file_name));
}

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = QString::fromUtf8(filter.data(), filter.size()).split('|');
  QStringList filters;
  // Parts are taken in pairs and a last name without a pattern is dropped: "A|*.bin|B" gives only
  // "A (*.bin)". An empty filter splits into one empty part and gives no entries.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + " (" + QtPattern(parts[i + 1]) + ")";
  }
  return filters;
}

bool RunOpenFileDialog(QWidget* parent, OpenDialogState& dialog) {
  QFileDialog file_dialog(parent);
  Configure(file_dialog, dialog);
  if (file_dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = file_dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  dialog.file_name = chosen.front().toStdString();
  return true;
}

}  // namespace tavrin
