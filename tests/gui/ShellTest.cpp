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
#include "qt/QtShell.h"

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

TEST_F(ShellTest, OpensTheWebAddressOfAShortcutInAnyEncoding) {
  struct {
    QByteArray bytes;
    const char* url;
  } const shortcuts[] = {
      {"[InternetShortcut]\r\nURL=https://www.cwa.gov.tw/\r\n", "https://www.cwa.gov.tw/"},
      {"\xEF\xBB\xBF[InternetShortcut]\nURL=http://example.tw/報告?a=1\n",
       "http://example.tw/%E5%A0%B1%E5%91%8A?a=1"},
      // 報告 in Big5, as a shortcut made on a Traditional Chinese Windows holds it.
      {"[InternetShortcut]\r\nURL=https://example.tw/\xB3\xF8\xA7\x69\r\n",
       "https://example.tw/%E5%A0%B1%E5%91%8A"},
  };
  for (const auto& shortcut : shortcuts) {
    EXPECT_GT(Open(recording, Write("捷徑.URL", shortcut.bytes)), 32);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().toEncoded().toStdString(), shortcut.url);
  }
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ShellTest, AHostileShortcutOpensNothingAndIsReportedByName) {
  struct {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } const shortcuts[] = {
      {"file.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n", "not a web address"},
      {"script.url", "[InternetShortcut]\r\nURL=javascript:alert(1)\r\n", "not a web address"},
      {"program.url", "[InternetShortcut]\r\nURL=/usr/bin/xterm\r\n", "not a web address"},
      {"nokey.url", "[InternetShortcut]\r\nIconIndex=0\r\n", "holds no web address"},
      {"huge.url",
       "[InternetShortcut]\r\nURL=https://a.example/\r\n" +
           QByteArray(qsizetype{10} * 1024 * 1024, ';'),
       "far larger"},
      // 15,000 CJK characters: under the size a shortcut may have, but percent-encoded longer
      // than one argument to the desktop's opener.
      {"long.url",
       "[InternetShortcut]\r\nURL=https://a.example/" + QString(15000, u'報').toUtf8() + "\r\n",
       "longer than the 2083 characters"},
  };
  for (const auto& shortcut : shortcuts) {
    messages.clear();
    EXPECT_LE(Open(recording, Write(shortcut.name, shortcut.bytes)), 32);
    ASSERT_EQ(messages.size(), 1) << shortcut.name;
    EXPECT_TRUE(messages[0].contains(shortcut.name)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(shortcut.reason)) << messages[0].toStdString();
  }
  // Unreadable: gone since the list was filled, or a folder with a shortcut's name.
  folder.Folder("folder.url");
  for (const char* name : {"gone.url", "folder.url"}) {
    messages.clear();
    EXPECT_LE(Open(recording, QFile::encodeName(Path(name)).toStdString()), 32);
    ASSERT_EQ(messages.size(), 1) << name;
    EXPECT_TRUE(messages[0].contains(name) && messages[0].contains("could not be read"))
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
  Open(failing, Write("行政院.url", "[InternetShortcut]\r\nURL=https://www.ey.gov.tw/\r\n"));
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

}  // namespace
}  // namespace quillmere::qt
