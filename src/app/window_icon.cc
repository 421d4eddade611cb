#include "window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace vantrel {

// The pixels as icon_pixels wrote them: no PNG to decode and no image format
// plugin to ask, which took a few milliseconds of the window's start.
QIcon WindowIcon() {
  const QByteArray pixels = QResource(QStringLiteral(":/vantrel.argb")).uncompressedData();
  uint32_t size[2] = {0, 0};
  if (pixels.size() >= static_cast<qsizetype>(sizeof size)) {
    std::memcpy(size, pixels.constData(), sizeof size);
  }
  const qsizetype rowBytes = static_cast<qsizetype>(size[0]) * 4;
  if (size[0] == 0 || pixels.size() != static_cast<qsizetype>(sizeof size) + rowBytes * size[1]) {
    return QIcon();
  }
  QImage image(static_cast<int>(size[0]), static_cast<int>(size[1]),
               QImage::Format_ARGB32_Premultiplied);
  const char* row = pixels.constData() + sizeof size;
  for (int y = 0; y < image.height(); ++y, row += rowBytes) {
    std::memcpy(image.scanLine(y), row, static_cast<size_t>(rowBytes));
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace vantrel
