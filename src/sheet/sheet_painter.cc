/*
 * Draws one laid-out page on whatever device the painter has, turning the layout's points into
 * device units. The order is back to front: loose lines, box tints, box outlines with their
 * letters and word numbers, then the free texts. The painter's state is saved first and restored
 * at the end, so a caller can paint page after page with the same painter.
 */
#include "sheet_painter.h"

#include <QPaintDevice>
#include <QPen>

#include "sheet_font.h"

namespace vantrel {
namespace {

// Light tints that keep the letters and numbers on top legible in black and
// white too; the numbers alone tell the words apart.
QColor WordTint(int word) {
  static const QColor kTints[] = {
      QColor(255, 224, 224), QColor(224, 240, 255), QColor(224, 255, 224), QColor(255, 244, 208),
      QColor(240, 224, 255), QColor(208, 248, 248), QColor(255, 228, 244), QColor(236, 236, 236)};
  // Word numbers start at 1, and the eight tints repeat: word 9 gets the tint of word 1. Callers
  // keep 0, a box without a word, away from here.
  return kTints[(word - 1) % 8];
}

}  // namespace

void PaintSheetPage(QPainter& painter, const SheetPage& page) {
  const QPaintDevice* device = painter.device();
  // A device of 600 dots an inch gives 600 / 72, about 8.33 units a point. Rectangles and pen
  // widths are multiplied by this, while font sizes are passed on unscaled.
  const double sx = device->logicalDpiX() / 72.0;
  const double sy = device->logicalDpiY() / 72.0;
  const auto map = [&](const QRectF& r) {
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  painter.setPen(QPen(Qt::black, page.lineWidth * sx));
  for (const QLineF& line : page.lines) {
    painter.drawLine(QLineF(line.x1() * sx, line.y1() * sy, line.x2() * sx, line.y2() * sy));
  }

  // Every tint before any outline, so that no tint covers a neighbour's edge.
  for (const SheetBox& box : page.boxes) {
    if (box.word > 0) painter.fillRect(map(box.rect), WordTint(box.word));
  }
  for (const SheetBox& box : page.boxes) {
    const QRectF rect = map(box.rect);
    painter.setPen(
        QPen(Qt::black, box.lineWidth * sx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // drawRect also fills with the current brush, which would hide the tint painted before.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    if (!box.letter.isEmpty()) {
      painter.setFont(SheetFont(box.letterSize));
      painter.drawText(rect, Qt::AlignCenter, box.letter);
    }
    if (box.word > 0) {
      // The number's size and inset follow the box: one 50 points wide gets a 12-point number, 4
      // points from the left and 2 from the top.
      const double inset = box.rect.width() * 0.08;
      painter.setFont(SheetFont(box.rect.width() * 0.24, TextStyle::Bold));
      painter.drawText(map(box.rect.adjusted(inset, inset * 0.5, -inset, -inset)),
                       Qt::AlignLeft | Qt::AlignTop, QString::number(box.word));
    }
  }

  for (const SheetText& text : page.texts) {
    painter.setFont(SheetFont(text.pointSize, text.style));
    painter.drawText(map(text.rect), text.flags, text.text);
  }
  painter.restore();
}

}  // namespace vantrel
