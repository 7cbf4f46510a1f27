// What the program sets in its own environment before any window: each setting only where the
// user made none, and each only where it is needed; and the environment it hands on is the one
// it was started with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <map>
#include <string>

#include "gui/QtTestTree.h"
#include "qt/desktop/OwnEnvironment.h"

namespace quillmere::qt {
namespace {

// The variables the settings read and write, put back as they were after each test.
class OwnSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
      qunsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : kNames) {
      const auto found = saved_.find(name);
      if (found != saved_.end()) {
        qputenv(name, found->second);
      } else {
        qunsetenv(name);
      }
    }
  }

  // The shader cache settings for this environment: whether Mesa's cache was turned off.
  static bool CacheTurnedOff(const std::map<std::string, QByteArray>& environment) {
    for (const char* name : kNames) qunsetenv(name);
    for (const auto& [name, value] : environment) qputenv(name.c_str(), value);
    SetOwnEnvironment();
    const bool off = qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE") &&
                     environment.count("MESA_SHADER_CACHE_DISABLE") == 0;
    // Both of Mesa's names for it, or neither.
    EXPECT_EQ(qgetenv("MESA_GLSL_CACHE_DISABLE"), off ? QByteArray("true") : QByteArray());
    return off;
  }

  static constexpr const char* kNames[] = {"QT_QUICK_BACKEND",
                                           "DBUS_SESSION_BUS_ADDRESS",
                                           "XDG_RUNTIME_DIR",
                                           "MESA_SHADER_CACHE_DISABLE",
                                           "MESA_GLSL_CACHE_DISABLE",
                                           "MESA_SHADER_CACHE_DIR",
                                           "MESA_GLSL_CACHE_DIR",
                                           "XDG_CACHE_HOME",
                                           "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"};
  std::map<std::string, QByteArray> saved_;
  test::QtTestTree tree;
};

TEST_F(OwnSettings, TheBrowsersViewIsDrawnInSoftwareUnlessTheUserChoseARenderer) {
  ComposeBrowserInSoftware();
  EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "software");
  qputenv("QT_QUICK_BACKEND", "opengl");
  ComposeBrowserInSoftware();
  EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "opengl");
}

TEST_F(OwnSettings, WhatIsHandedOnIsTheEnvironmentTheProgramWasStartedWith) {
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(tree.Path("file")));
  tree.Write("file", "not a folder");
  const QProcessEnvironment before = QProcessEnvironment::systemEnvironment();
  const QProcessEnvironment user = SetOwnEnvironment();
  EXPECT_EQ(user, before);
  // Every setting was made, and none of them is in what is handed on.
  for (const char* name :
       {"QT_QUICK_BACKEND", "DBUS_SESSION_BUS_ADDRESS", "MESA_SHADER_CACHE_DISABLE",
        "MESA_GLSL_CACHE_DISABLE", "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"}) {
    EXPECT_TRUE(qEnvironmentVariableIsSet(name)) << name;
    EXPECT_FALSE(user.contains(QString::fromLatin1(name))) << name;
  }
}

TEST_F(OwnSettings, TheSessionBusIsTurnedOffOnlyWhereThereIsNone) {
  // No bus named and no runtime folder; a runtime folder without a bus in it.
  SetOwnEnvironment();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(tree.Path()));
  SetOwnEnvironment();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

  // The per-user bus in the runtime folder, which the library finds by itself.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  tree.Write("bus", "");
  SetOwnEnvironment();
  EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
  // A bus named in the environment, with or without a runtime folder.
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
  SetOwnEnvironment();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
}

TEST_F(OwnSettings, MesasCacheIsTurnedOffOnlyWhereItsFolderCannotBeUsed) {
  const QByteArray root = QByteArray::fromStdString(tree.Path());
  tree.Write("file", "not a folder");
  tree.Write("made/mesa_shader_cache/index", "");
  tree.Write("blocked/mesa_shader_cache", "a file where Mesa makes its folder");
  struct Case {
    const char* what;
    std::map<std::string, QByteArray> environment;
    bool off;
  };
  const Case cases[] = {
      {"a cache folder that can be written", {{"XDG_CACHE_HOME", root}}, false},
      {"with trailing separators", {{"XDG_CACHE_HOME", root + "//"}}, false},
      {"Mesa's folder already made", {{"XDG_CACHE_HOME", root + "/made"}}, false},
      {"the cache folder still to be made", {{"XDG_CACHE_HOME", root + "/new"}}, false},
      {"the cache folder still to be made, with a trailing separator",
       {{"XDG_CACHE_HOME", root + "/new/"}},
       false},
      {"two levels to be made", {{"XDG_CACHE_HOME", root + "/new/cache"}}, true},
      {"a file for the cache folder", {{"XDG_CACHE_HOME", root + "/file"}}, true},
      {"a file for Mesa's folder", {{"XDG_CACHE_HOME", root + "/blocked"}}, true},
      {"a file under a file", {{"XDG_CACHE_HOME", root + "/file/cache"}}, true},
      // Mesa's own variables name the folder before the XDG one, as Mesa reads them.
      {"Mesa's folder named, usable",
       {{"MESA_SHADER_CACHE_DIR", root}, {"XDG_CACHE_HOME", root + "/file"}},
       false},
      {"Mesa's folder named, a file",
       {{"MESA_SHADER_CACHE_DIR", root + "/file"}, {"XDG_CACHE_HOME", root}},
       true},
      {"Mesa's older name, a file",
       {{"MESA_GLSL_CACHE_DIR", root + "/file"}, {"XDG_CACHE_HOME", root}},
       true},
      {"both of Mesa's names, the newer one wins",
       {{"MESA_SHADER_CACHE_DIR", root}, {"MESA_GLSL_CACHE_DIR", root + "/file"}},
       false},
      // The user's own choice is left alone.
      {"turned off by the user",
       {{"MESA_SHADER_CACHE_DISABLE", "false"}, {"XDG_CACHE_HOME", root + "/file"}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CacheTurnedOff(c.environment), c.off);
  }
  EXPECT_EQ(qgetenv("MESA_SHADER_CACHE_DISABLE"), "false") << "the user's value kept";
}

}  // namespace
}  // namespace quillmere::qt
