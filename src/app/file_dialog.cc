/*
 * Carries the settings of a TOpenDialog into Qt's file dialog and the chosen name back.
 * RunFileDialog takes its name filters from QtNameFilters and its suffix from QtDefaultSuffix.
 * File names pass between byte strings and QString through QFile's encoding, whereas title,
 * filters and suffix are read as UTF-8.
 */
#include "file_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace vantrel {

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList result;
  // Steps over label and patterns together, so a last label without patterns is dropped.
  // "Words|*.dic;*.txt|All|*.*" gives "Words (*.dic *.txt)" and "All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");  // Qt's *.* needs a dot
    }
    // The dialog hides the last parenthesised part, so the label shows as given.
    result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return result;
}

QString QtDefaultSuffix(const std::string& defaultExt) {
  QString suffix = QString::fromStdString(defaultExt);
  // One star goes first and one dot after it: "*.dic" becomes ".dic" and then "dic". The other
  // order would leave the dot behind the star in place.
  if (suffix.startsWith(QLatin1Char('*'))) suffix.remove(0, 1);
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}

bool RunFileDialog(QWidget* parent, TOpenDialog& dialog) {
  QFileDialog fileDialog(parent, QString::fromStdString(dialog.Title),
                         QFile::decodeName(dialog.InitialDir.c_str()));
  fileDialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
  fileDialog.setFileMode(dialog.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = QtNameFilters(dialog.Filter);
  fileDialog.setNameFilters(filters);
  if (!filters.isEmpty()) fileDialog.selectNameFilter(filters.first());
  fileDialog.setDefaultSuffix(QtDefaultSuffix(dialog.DefaultExt));
  if (!dialog.FileName.empty()) fileDialog.selectFile(QFile::decodeName(dialog.FileName.c_str()));

  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
  const QString chosen = QFileInfo(fileDialog.selectedFiles().first()).absoluteFilePath();
  dialog.FileName = QFile::encodeName(chosen).toStdString();
  return true;
}

}  // namespace vantrel
