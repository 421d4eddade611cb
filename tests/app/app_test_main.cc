#include <gtest/gtest.h>

#include <QApplication>

// The window tests share one QApplication. Listing the cases needs none, so
// CTest can discover them without a display.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
