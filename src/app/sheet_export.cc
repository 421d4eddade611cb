/*
 * Asks for a name, settles the format from it, then lays out, renders and writes the sheet. Every
 * page is rendered in memory before the first file is replaced, so a failure in rendering leaves
 * the disk as it was.
 */
#include "sheet_export.h"

#include <QFileDialog>
#include <QStringList>

#include "file_writer.h"
#include "page_file_names.h"
#include "sheet_format.h"
#include "sheet_output.h"
#include "sheet_print.h"

namespace vantrel {

void ExportSheet(QWidget* parent, const SheetPuzzle& puzzle) {
  const QStringList filters = {QStringLiteral("PDF (*.pdf)"),
                               QStringLiteral("SVG, a file a page (*.svg)"),
                               QStringLiteral("PNG at 300 dpi, a file a page (*.png)")};
  // Matched to the filters by index, so both lists must keep the same order.
  const QStringList suffixes = {QStringLiteral("pdf"), QStringLiteral("svg"),
                                QStringLiteral("png")};
  QFileDialog dialog(parent, QStringLiteral("Export sheet"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffixes[0]);
  QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& filter) {
    // A filter not in the list gives index -1, for which value() falls back to pdf.
    dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter), suffixes[0]));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

  std::string name = dialog.selectedFiles().first().toStdString();
  std::optional<SheetFormat> format = FormatOfName(name);
  if (!format) {
    // With the PNG filter chosen, "sheet.txt" becomes "sheet.txt.png".
    name.append(1, '.').append(dialog.defaultSuffix().toStdString());
    format = FormatOfName(name);
  }
  const SheetLayout layout = LayOutSheet({puzzle}, WindowSheetOptions(puzzle, DefaultPaper()));
  const std::vector<std::string> files = RenderSheet(layout, *format, puzzle.title);
  // A PDF holds all pages in one file; the other formats need a name for each rendered page.
  const std::vector<std::string> names = *format == SheetFormat::Pdf
                                             ? std::vector<std::string>{name}
                                             : PageFileNames(name, static_cast<int>(files.size()));
  // An exception here ends the loop, and pages already written stay.
  for (size_t i = 0; i < names.size(); ++i) ReplaceFile(names[i], files[i]);
}

}  // namespace vantrel
