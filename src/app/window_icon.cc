#include "window_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace vantrel {

// Read as PNG, with no guessing of the format: a guess loads and asks every
// image format plugin installed, which took most of the icon's share of the
// window's start.
QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/vantrel.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace vantrel
