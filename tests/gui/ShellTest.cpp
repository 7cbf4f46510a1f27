// The real shell on the real disk: Internet shortcuts opened at their web address and hostile
// ones refused, and the desktop's opener run as a stand-in program that records what it was
// given, or fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTest>

#include "fakes/TestTree.h"
#include "qt/desktop/QtShell.h"

namespace quillmere::qt {
namespace {

constexpr int kWait = 10000;

class ShellTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const {
    return QString::fromStdString(folder.Path(name.toStdString()));
  }
  std::string Write(const QString& name, const QByteArray& bytes) {
    return folder.Write(name.toStdString(), bytes.toStdString());
  }
  std::intptr_t Open(QtShell& shell, const std::string& path) {
    shell.SetReporter([this](const QString& message) { messages << message; });
    return shell.ShellExecute(shell.GetDesktopWindow(), "", path, "", "", 1);
  }

  test::TestTree folder;
  QStringList messages;
  std::vector<QUrl> opened;
  QtShell recording{[this](const QUrl& url) {
    opened.push_back(url);
    return true;
  }};
};

TEST_F(ShellTest, OpensAJudgedWebAddressAsItsEncodedForm) {
  struct {
    const char* address;
    const char* url;
  } const addresses[] = {
      {"https://www.cwa.gov.tw/", "https://www.cwa.gov.tw/"},
      {"http://example.tw/報告?a=1", "http://example.tw/%E5%A0%B1%E5%91%8A?a=1"},
  };
  recording.SetReporter([this](const QString& message) { messages << message; });
  for (const auto& each : addresses) {
    recording.OpenWebAddress("/srv/範本/The Web/相簿/捷徑.url", each.address);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().toEncoded().toStdString(), each.url);
  }
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ShellTest, ARefusedShortcutIsReportedByNameAndReason) {
  using platform::ShortcutFault;
  recording.SetReporter([this](const QString& message) { messages << message; });
  struct {
    ShortcutFault fault;
    const char* reason;
  } const faults[] = {
      {ShortcutFault::kUnreadable, "could not be read"},
      {ShortcutFault::kTooLarge, "far larger"},
      {ShortcutFault::kNoAddress, "holds no web address"},
      {ShortcutFault::kNotWebAddress, "not a web address"},
      {ShortcutFault::kAddressTooLong, "longer than the 2083 characters"},
  };
  for (const auto& each : faults) {
    messages.clear();
    recording.ReportRefusedShortcut("/srv/範本/The Web/相簿/本機檔案.url", each.fault);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("本機檔案.url") && messages[0].contains(each.reason))
        << messages[0].toStdString();
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(ShellTest, AStandInOpenerThatFailsIsReportedWithTheKindAndWhatToInstall) {
  QtShell failing{[](const QUrl&) { return false; }};
  EXPECT_LE(Open(failing, Write("報價單.dot", "dot")), 32);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("報價單.dot")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("Word template, .dot")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("office suite that opens Microsoft Office files"))
      << messages[0].toStdString();
  // An OpenDocument template names the format its suite must open.
  messages.clear();
  Open(failing, Write("會議通知.ott", "ott"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("office suite that opens OpenDocument files"))
      << messages[0].toStdString();

  messages.clear();
  failing.OpenWebAddress(Write("行政院.url", ""), "https://www.ey.gov.tw/");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("行政院.url") && messages[0].contains("web browser"))
      << messages[0].toStdString();
}

// The desktop's opener as a stand-in program: it records its argument, its session and its
// process id, stays a while as an application would, and exits with the status given.
class DesktopOpenerTest : public ShellTest {
 protected:
  QString StandIn(const QString& name, int exitStatus, const QString& stay = "0") {
    const QString script = QStringLiteral(
                               "#!/bin/sh\n"
                               "printf '%s\\n' \"$1\" >> '%1'\n"
                               "ps -o sid= -p $$ | tr -d ' ' >> '%1'\n"
                               "echo $$ >> '%1'\n"
                               "sleep %2\n"
                               "exit %3\n")
                               .arg(Path("record"), stay)
                               .arg(exitStatus);
    Write(name, script.toUtf8());
    QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Path(name);
  }
  // An association query that finds nothing: it answers with an empty line.
  QString NothingAssociated() {
    Write("query", "#!/bin/sh\necho\n");
    QFile::setPermissions(Path("query"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Path("query");
  }
  QStringList Record() {
    QFile file(Path("record"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
};

TEST_F(DesktopOpenerTest, TheOpenedApplicationRunsInItsOwnSessionAndOutlivesTheProgram) {
  const std::string file = Write("公告.dot", "dot");
  auto shell = std::make_unique<QtShell>(QtShell::Programs{StandIn("opener", 0, "30"), {}});
  EXPECT_GT(Open(*shell, file), 32);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Record().size() == 3; }, kWait));
  const QStringList record = Record();
  EXPECT_EQ(record[0].toStdString(), file);
  EXPECT_NE(record[1].toInt(), getsid(0)) << "a session of its own";
  const pid_t application = record[2].toInt();
  // The program closes; what it opened goes on.
  shell.reset();
  // What must not happen is the application ended, at once or a little later: an absence,
  // watched for a while.
  QTest::qWait(200);
  EXPECT_EQ(kill(application, 0), 0) << "the opened application was ended with the program";
  kill(-record[1].toInt(), SIGTERM);  // the stand-in and its sleep, by their process group
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DesktopOpenerTest, AFailingOpenerOrNoAssociationIsReported) {
  const std::string file = Write("預算.xlt", "xlt");
  // The kind is named as the desktop's MIME database names it (an office suite, once installed,
  // may give .xlt a name of its own).
  const QString kind =
      QMimeDatabase()
          .mimeTypeForFile(QStringLiteral("預算.xlt"), QMimeDatabase::MatchExtension)
          .comment() +
      QStringLiteral(", .xlt");
  struct {
    const char* name;
    QtShell::Programs programs;
    QString says;
    bool opened;
  } const cases[] = {
      {"opener fails", {StandIn("fails", 4), {}}, kind, true},
      {"no association", {StandIn("unused", 0), NothingAssociated()}, "office suite", false},
      {"file gone", {StandIn("gone", 2), {}}, "no longer there", true},
      {"no opener", {Path("no-such-opener"), {}}, "xdg-utils", false},
  };
  for (const auto& each : cases) {
    QFile::remove(Path("record"));
    messages.clear();
    QtShell shell(each.programs);
    Open(shell, file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, kWait)) << each.name;
    EXPECT_TRUE(messages[0].contains("預算.xlt") && messages[0].contains(each.says))
        << each.name << ": " << messages[0].toStdString();
    // Where nothing is associated the opener does not run.
    EXPECT_EQ(!Record().isEmpty(), each.opened) << each.name;
  }
}

TEST_F(DesktopOpenerTest, AFailureIsHeardThoughTheOpenerLeftAProgramRunning) {
  // An opener that starts something in the background, as xdg-open starts an application, and
  // then fails: what it left running must not hold the answer back until it ends.
  Write("leaves", QStringLiteral("#!/bin/sh\nsleep 60 &\necho $! >> '%1'\nexit 4\n")
                      .arg(Path("record"))
                      .toUtf8());
  QFile::setPermissions(Path("leaves"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QtShell shell(QtShell::Programs{Path("leaves"), {}});
  Open(shell, Write("預算.xlt", "xlt"));
  const bool heard = QTest::qWaitFor([&] { return !messages.isEmpty(); }, kWait);
  for (const QString& left : Record()) kill(left.toInt(), SIGTERM);
  ASSERT_TRUE(heard);
  EXPECT_TRUE(messages[0].contains("預算.xlt")) << messages[0].toStdString();
}

// The desktop's real association query (xdg-utils) and the real shared MIME database, on a
// desktop of the test's own whose applications list the kinds they open as an office suite's
// and a browser's entries list them: none lists a Word template's own kind, as none does on a
// stock desktop, so that a template opens only where the program asks as the desktop does, by
// the kinds a template is a sort of.
class RealDesktopTest : public DesktopOpenerTest {
 protected:
  void SetUp() override {
    Entry("writer",
          "application/msword;application/vnd.ms-word;"
          "application/vnd.openxmlformats-officedocument.wordprocessingml.document;"
          "application/vnd.openxmlformats-officedocument.wordprocessingml.template;"
          "application/vnd.ms-word.template.macroEnabled.12;"
          "application/vnd.oasis.opendocument.text;"
          "application/vnd.oasis.opendocument.text-template;");
    Entry("calc",
          "application/vnd.ms-excel;"
          "application/vnd.openxmlformats-officedocument.spreadsheetml.template;"
          "application/vnd.ms-excel.template.macroEnabled.12;"
          "application/vnd.oasis.opendocument.spreadsheet-template;");
    Entry("impress",
          "application/vnd.ms-powerpoint;"
          "application/vnd.openxmlformats-officedocument.presentationml.template;"
          "application/vnd.ms-powerpoint.template.macroEnabled.12;"
          "application/vnd.oasis.opendocument.presentation-template;");
    Entry("base", "application/vnd.oasis.opendocument.base;");
    Entry("browser", "text/html;x-scheme-handler/http;x-scheme-handler/https;");
    // Nothing of the machine's own: its applications, associations and desktop.
    for (const char* name : {"system", "config", "config-system"}) folder.Folder(name);
    desktop = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"}) {
      desktop.remove(QString::fromLatin1(name));
    }
    desktop.insert("HOME", Path(""));
    desktop.insert("XDG_DATA_HOME", Path("data"));
    desktop.insert("XDG_DATA_DIRS", Path("system"));
    desktop.insert("XDG_CONFIG_HOME", Path("config"));
    desktop.insert("XDG_CONFIG_DIRS", Path("config-system"));
    desktop.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }

  // An application's desktop entry, in the test's own data folder.
  void Entry(const QString& name, const QString& kinds) {
    Write("data/applications/" + name + ".desktop",
          QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%1 %U\nMimeType=%2\n")
              .arg(name, kinds)
              .toUtf8());
  }

  // Opens what open does and waits until the stand-in opener was run or the user was told;
  // true when it was opened.
  template <typename Open>
  bool Opens(const Open& open) {
    QFile::remove(Path("record"));
    messages.clear();
    open();
    // The stand-in's record is whole once it has written its three lines.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Record().size() == 3 || !messages.isEmpty(); }, kWait));
    return messages.isEmpty() && !Record().isEmpty();
  }

  QProcessEnvironment desktop;
};

TEST_F(RealDesktopTest, EveryFormatOpensWhereAnApplicationOpensItsKindOrAKindItIsASortOf) {
  QtShell shell(QtShell::Programs{StandIn("opener", 0), QStringLiteral("xdg-mime"), desktop});
  shell.SetReporter([this](const QString& message) { messages << message; });
  struct {
    const char* name;
    bool opens;
  } const templates[] = {
      // A Word template is a sort of Word document, which the word processor lists.
      {"報價單.dot", true},
      {"報價單.dotx", true},
      {"報價單.dotm", true},
      {"報價單.ott", true},
      {"預算.xlt", true},
      {"預算.xltx", true},
      {"預算.xltm", true},
      {"預算.ots", true},
      {"簡報.pot", true},
      {"簡報.potx", true},
      {"簡報.potm", true},
      {"簡報.otp", true},
      // Nothing here lists Access databases, nor any kind they are a sort of.
      {"客戶.mdb", false},
      {"客戶.mdt", false},
      {"客戶.mdz", false},
  };
  for (const auto& each : templates) {
    const std::string file = Write(each.name, "template");
    EXPECT_EQ(Opens([&] { shell.ShellExecute(0, "", file, "", "", 1); }), each.opens) << each.name;
    if (each.opens) {
      EXPECT_EQ(Record().value(0).toStdString(), file) << each.name;
    } else {
      ASSERT_EQ(messages.size(), 1) << each.name;
      EXPECT_TRUE(messages[0].contains("no application on this computer opens it"))
          << messages[0].toStdString();
    }
  }
  // A judged web address, by the browser the desktop names for its scheme.
  EXPECT_TRUE(
      Opens([&] { shell.OpenWebAddress(Write("氣象.url", ""), "https://www.cwa.gov.tw/"); }));
  EXPECT_EQ(Record().value(0).toStdString(), "https://www.cwa.gov.tw/");
}

TEST_F(RealDesktopTest, AKindNothingOpensNorAnyKindItIsASortOfIsReported) {
  // Without the word processor, a Word template is reported, with what to install.
  QFile::remove(Path("data/applications/writer.desktop"));
  QtShell shell(QtShell::Programs{StandIn("opener", 0), QStringLiteral("xdg-mime"), desktop});
  shell.SetReporter([this](const QString& message) { messages << message; });
  for (const char* name : {"報價單.dot", "報價單.dotx"}) {
    const std::string file = Write(name, "template");
    EXPECT_FALSE(Opens([&] { shell.ShellExecute(0, "", file, "", "", 1); })) << name;
    ASSERT_EQ(messages.size(), 1) << name;
    EXPECT_TRUE(messages[0].contains(name) && messages[0].contains("office suite"))
        << messages[0].toStdString();
  }
}

}  // namespace
}  // namespace quillmere::qt
