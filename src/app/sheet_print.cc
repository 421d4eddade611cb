/*
 * Shows the sheet in a print preview and lays it out afresh at each paint request, so that a
 * change of paper in the preview changes the layout too.
 */
#include "sheet_print.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "sheet_layout.h"
#include "sheet_painter.h"

namespace vantrel {

SheetOptions WindowSheetOptions(const SheetPuzzle& puzzle, Paper paper) {
  SheetOptions options;
  options.paper = paper;
  // Without solutions there is nothing to put in a key, so it is left out.
  options.key = !puzzle.solutions.empty();
  return options;
}

void PrintSheet(QWidget* parent, const SheetPuzzle& puzzle) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);  // the sheet keeps margins of its own
  printer.setPageSize(
      QPageSize(DefaultPaper() == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
  printer.setDocName(QString::fromStdString(puzzle.title));

  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QStringLiteral("Print ") + QString::fromStdString(puzzle.title));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
    // A page size other than Letter is laid out as A4.
    const Paper paper =
        target->pageLayout().pageSize().id() == QPageSize::Letter ? Paper::Letter : Paper::A4;
    const SheetLayout layout = LayOutSheet({puzzle}, WindowSheetOptions(puzzle, paper));
    QPainter painter(target);
    for (size_t i = 0; i < layout.pages.size(); ++i) {
      // The painter starts on the first page, so a new one is begun only before the second and
      // later pages.
      if (i > 0) target->newPage();
      PaintSheetPage(painter, layout.pages[i]);
    }
  });
  preview.exec();
}

}  // namespace vantrel
