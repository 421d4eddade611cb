/*
 * Paints over a selected cell with the grid's own font and colours, through the painter that the
 * grid has open.
 */
#include "obrisk_utils.h"

#include <QPainter>

namespace vantrel {

bool DrawSelectedCellPlain(QObject* Sender, int ACol, int ARow, QRect Rect, TGridDrawState State) {
  auto* grid = qobject_cast<TStringGrid*>(Sender);
  if (grid == nullptr || !(State & gdSelected) || grid->Canvas() == nullptr) return false;
  QPainter& canvas = *grid->Canvas();
  canvas.setFont(grid->font());
  canvas.setPen(grid->palette().color(QPalette::Text));
  canvas.fillRect(Rect, grid->palette().color(QPalette::Base));
  canvas.setClipRect(Rect);
  // Only the left and top edges move in; the right and bottom ones stay the cell's.
  canvas.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, grid->Cell(ACol, ARow));
  return true;
}

}  // namespace vantrel
