// GoogleTest over a real QApplication on an X display (a virtual one in the test run), so that
// key presses travel through the X server as a person's do. QtWebEngine runs without a GPU and,
// since tests run as root here, without its sandbox; its accessibility tree is built, as it is
// for a screen reader.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

void Default(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  Default("QTWEBENGINE_DISABLE_SANDBOX", "1");
  Default("QTWEBENGINE_CHROMIUM_FLAGS",
          "--disable-gpu --disable-logging --force-renderer-accessibility");
  Default("QT_LOGGING_RULES", "qt.webenginecontext.debug=false");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
