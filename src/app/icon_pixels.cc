// Build tool: writes the pixels of a PNG picture as the window's icon reads
// them back at start, so that the window decodes no PNG before it shows.
//
//   icon_pixels IN.png OUT     (exit 1 when IN cannot be read or OUT written)
//
// OUT holds the width and the height as two 32-bit numbers, then the rows of
// the picture as premultiplied ARGB32, in this machine's byte order.

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_pixels IN.png OUT\n");
    return 1;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  const uint32_t size[2] = {static_cast<uint32_t>(image.width()),
                            static_cast<uint32_t>(image.height())};
  bool written = out.open(QIODevice::WriteOnly) &&
                 out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
  for (int y = 0; written && y < image.height(); ++y) {
    const qint64 row = static_cast<qint64>(image.width()) * 4;
    written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
  }
  if (!written || !out.flush()) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
