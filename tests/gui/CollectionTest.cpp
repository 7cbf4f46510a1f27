// Choosing the collection: what the command line and QUILLMERE_TEMPLATES ask for, where the
// program finds its page and samples when installed, and the assembled program showing a chosen
// folder's templates and opening from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "gui/EventLoop.h"
#include "gui/QtTestTree.h"
#include "qt/CommandLine.h"
#include "qt/QtProgram.h"
#include "qt/desktop/QtSession.h"

namespace quillmere::qt {
namespace {

using Tree = test::QtTestTree;

QProcessEnvironment Variable(const QString& value) {
  QProcessEnvironment environment;
  if (!value.isNull()) environment.insert(QStringLiteral("QUILLMERE_TEMPLATES"), value);
  return environment;
}

TEST(CommandLine, ChoosesTheCollectionFromTheArgumentThenTheVariable) {
  Tree here;
  const QString shared = here.path() + "/共用範本";
  const QString mine = here.path() + "/我的範本";
  here.Folder("共用範本");
  here.Folder("我的範本");
  here.Write("file");
  const QString previous = QDir::currentPath();
  QDir::setCurrent(here.path());

  struct Case {
    QStringList arguments;
    QString variable;  // null: not set
    QString collection;
    bool problem;
  };
  const Case cases[] = {
      {{"quillmere"}, {}, {}, false},
      {{"quillmere"}, "", {}, false},  // an empty variable chooses nothing
      {{"quillmere", shared}, {}, shared, false},
      {{"quillmere"}, mine, mine, false},
      {{"quillmere", shared}, mine, shared, false},  // the argument wins
      {{"quillmere", shared + "/"}, {}, shared, false},
      {{"quillmere", "我的範本"}, {}, mine, false},  // relative to where it was started
      {{"quillmere", here.path() + "/missing"}, {}, here.path() + "/missing", true},
      {{"quillmere"}, here.path() + "/file", here.path() + "/file", true},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(c.arguments, Variable(c.variable));
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " / " + c.variable.toStdString());
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.collection, c.collection);
    const QString problem =
        line.collection.isEmpty() ? QString() : CollectionProblem(line.collection);
    EXPECT_EQ(!problem.isEmpty(), c.problem);
    // A problem names the folder.
    if (c.problem) {
      EXPECT_TRUE(problem.contains(c.collection));
    }
  }
  QDir::setCurrent(previous);
}

TEST(CommandLine, HelpVersionAndRefusals) {
  const auto action = [](const QStringList& arguments) {
    return ReadCommandLine(arguments, QProcessEnvironment()).action;
  };
  EXPECT_EQ(action({"quillmere", "--help"}), CommandLine::Action::ShowHelp);
  EXPECT_EQ(action({"quillmere", "-h"}), CommandLine::Action::ShowHelp);
  EXPECT_EQ(action({"quillmere", "--version"}), CommandLine::Action::ShowVersion);
  EXPECT_EQ(action({"quillmere", "-platform", "xcb", "--version"}),
            CommandLine::Action::ShowVersion);
  EXPECT_EQ(action({"quillmere", "--colour"}), CommandLine::Action::Refuse);
  EXPECT_EQ(action({"quillmere", "/a", "/b"}), CommandLine::Action::Refuse);
  EXPECT_TRUE(ReadCommandLine({"quillmere", "--help"}, {}).text.contains("QUILLMERE_TEMPLATES"));
}

TEST(DataFolder, TheProgramsOwnFolderFirstThenTheInstalledData) {
  Tree root;
  const QString program = root.path() + "/usr/libexec/quillmere";
  const QString data = root.path() + "/usr/share/quillmere";
  root.Folder("usr/libexec/quillmere");
  // Nothing anywhere: the program's folder, where the missing page will be reported.
  EXPECT_EQ(QtSession::DataFolderOf(program), program);
  // Installed: the data lies in share/quillmere.
  root.Write("usr/share/quillmere/left.htm");
  EXPECT_EQ(QtSession::DataFolderOf(program), data);
  // A page beside the program (the build tree, a copied folder) wins.
  root.Write("usr/libexec/quillmere/left.htm");
  EXPECT_EQ(QtSession::DataFolderOf(program), program);
}

// The window on a chosen collection, opening what it lists by the path the listing found.
void ShowsAndOpens(const char* applicationFolder) {
  Tree folder;
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMERE_CATEGORY_PAGE), folder.path() + "/left.htm"));
  folder.Write("Templates/Word/行銷業務/不該出現.dot");
  const QString chosen = folder.path() + "/辦公室共用";
  const QString category = chosen + "/" + applicationFolder + "/行銷業務";
  folder.Write(category.mid(folder.path().size() + 1) + "/報價單.dot");
  folder.Write(category.mid(folder.path().size() + 1) + "/合約.dot");

  std::vector<QString> opened;
  std::vector<QString> messages;
  QtProgram program(
      QtProgram::Options{[&](const QUrl& url) {
                           opened.push_back(url.toLocalFile());
                           return true;
                         },
                         [&](const QString& text) { messages.push_back(text); }, folder.path()},
      chosen);
  ASSERT_TRUE(program.Start());
  QtListView& list = *program.Window().lvwTemplate;
  const auto listed = [&] {
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i) captions << list.Caption(i);
    return captions;
  };
  ASSERT_TRUE(eventloop::WaitFor([&] { return list.Count() > 0; }));
  EXPECT_EQ(listed(), (QStringList{"合約", "報價單"}));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.ItemRect(1).center());
  EXPECT_EQ(opened, std::vector<QString>{category + "/報價單.dot"});
  EXPECT_TRUE(messages.empty());
}

TEST(ChosenCollection, TheWindowShowsAndOpensTheChosenFoldersTemplates) { ShowsAndOpens("Word"); }

// A collection copied to a case-sensitive disk: the folder is found ignoring case when listed,
// and what is opened is the file the listing found, not looked up again.
TEST(ChosenCollection, AFolderFoundIgnoringCaseOpensByThePathFound) { ShowsAndOpens("WORD"); }

}  // namespace
}  // namespace quillmere::qt
