/*
 * Turns laid-out pages into file bytes held in memory, one PDF for the whole layout or one SVG or
 * PNG for each page. Each format sets up its own paint device, and the same page painter draws on
 * all of them. That painter scales by the device's logical resolution, so size and resolution must
 * be set before painting starts.
 */
#include "sheet_output.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

#include "sheet_painter.h"

namespace vantrel {
namespace {

std::string Bytes(const QByteArray& data) { return std::string(data.constData(), data.size()); }

std::string Pdf(const SheetLayout& layout, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the painter first, then the writer, which finishes the PDF; the buffer
    // is complete only after that.
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(layout.pageSize, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vantrel"));
    QPainter painter(&writer);
    for (size_t i = 0; i < layout.pages.size(); ++i) {
      // The writer starts on its first page, so a new one is begun only from the second on.
      if (i > 0) writer.newPage();
      PaintSheetPage(painter, layout.pages[i]);
    }
  }
  return Bytes(buffer.data());
}

std::string Svg(const SheetLayout& layout, const SheetPage& page, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Tenths of a point: the page's width and height in millimetres come out
    // right to a hundredth, where whole points would be off by a third.
    const QSizeF size = layout.pageSize * 10;
    // At 720 dots an inch one point is ten units, which matches the size and view box given in
    // tenths of a point.
    generator.setResolution(720);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    PaintSheetPage(painter, page);
  }
  return Bytes(buffer.data());
}

std::string Png(const SheetLayout& layout, const SheetPage& page) {
  const double scale = kPngDotsPerInch / 72.0;
  // A page 612 points wide becomes 612 * 300 / 72 = 2550 pixels.
  QImage image(static_cast<int>(std::lround(layout.pageSize.width() * scale)),
               static_cast<int>(std::lround(layout.pageSize.height() * scale)),
               QImage::Format_RGB32);
  // 300 dots an inch round to 11811 a metre. The painter reads its scale from this, so without it
  // the drawing would not fit the image.
  const int dotsPerMeter = static_cast<int>(std::lround(kPngDotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // A new QImage holds uninitialised pixels.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintSheetPage(painter, page);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    throw std::runtime_error("the PNG of a sheet page could not be made");
  return Bytes(buffer.data());
}

}  // namespace

std::vector<std::string> RenderSheet(const SheetLayout& layout, SheetFormat format,
                                     const std::string& title) {
  const QString qtitle = QString::fromStdString(title);
  if (format == SheetFormat::Pdf) return {Pdf(layout, qtitle)};
  std::vector<std::string> files;
  for (const SheetPage& page : layout.pages) {
    files.push_back(format == SheetFormat::Svg ? Svg(layout, page, qtitle) : Png(layout, page));
  }
  return files;
}

}  // namespace vantrel
