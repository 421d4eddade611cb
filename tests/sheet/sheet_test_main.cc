#include <gtest/gtest.h>

#include <QGuiApplication>

// The sheet's tests share one QGuiApplication, for the fonts, on the
// offscreen platform. Listing the cases needs none.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
