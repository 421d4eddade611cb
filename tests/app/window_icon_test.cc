#include "window_icon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace vantrel {
namespace {

// The icon the window carries as pixels is the picture drawn from vantrel.svg.
TEST(WindowIconTest, HoldsThePixelsOfTheDrawnPicture) {
  const QImage drawn =
      QImage(QStringLiteral(VANTREL_ICON_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(drawn.isNull());
  const QIcon icon = WindowIcon();
  ASSERT_EQ(icon.availableSizes(), QList<QSize>{drawn.size()});
  EXPECT_EQ(
      icon.pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
      drawn);
}

}  // namespace
}  // namespace vantrel
