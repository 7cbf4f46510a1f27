// GoogleTest over a real QApplication: the offscreen platform, and QtWebEngine without a GPU
// and, since tests run as root here, without its sandbox (unless the environment says otherwise).
#include <gtest/gtest.h>

#include <QApplication>

namespace {

void Default(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

int main(int argc, char** argv) {
  Default("QT_QPA_PLATFORM", "offscreen");
  Default("QTWEBENGINE_DISABLE_SANDBOX", "1");
  Default("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-logging");
  Default("QT_LOGGING_RULES", "qt.webenginecontext.debug=false");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
