// A collection on a file server: its listings answer later, in any order, or never. The list
// shows the last display asked for, the answers of those it superseded are dropped, a folder
// that cannot be read is reported once when it answers, and a listing that takes a while says so.
#include <gtest/gtest.h>

#include "core/app/Dispatcher.h"
#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

class SlowCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.AddCategories();
    program.LoadPage();
    ASSERT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
    program.background.hold = true;
    dispatcher.StartupDone();
  }
  // Answers the job as the platform delivers an answer: through the dispatcher, which reports
  // what the answer raises.
  void Answer(std::size_t job) {
    dispatcher.Run([&] { program.background.Answer(job); });
  }
  std::size_t Jobs() const { return program.background.held.size(); }

  fakes::FakeProgram program;
  Dispatcher dispatcher{program.session};
};

// A click on a category, then a press on Excel's tab before the click's listing answered. In
// whichever order the two are read and answer, the screen ends on Excel's list, and the click's
// answer is never shown.
TEST_F(SlowCollectionTest, ThePressMadeWhileAListingIsUnderWayWins) {
  enum class Order { kClickFirst, kPressFirst, kClickReadBeforeThePress };
  for (const Order order :
       {Order::kClickFirst, Order::kPressFirst, Order::kClickReadBeforeThePress}) {
    SCOPED_TRACE(static_cast<int>(order));
    program.form.ActivateTab(0);
    program.background.AnswerAll();
    ASSERT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

    const std::size_t click = Jobs();
    program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
    if (order == Order::kClickReadBeforeThePress) program.background.Work(click);
    program.form.ActivateTab(1);
    const std::size_t press = Jobs() - 1;
    ASSERT_GT(press, click);
    // Until an answer comes, the list shows what it showed.
    EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

    if (order == Order::kPressFirst) {
      Answer(press);
      Answer(click);
    } else {
      Answer(click);
      EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
      Answer(press);
    }
    EXPECT_EQ(program.Listed(), std::vector<std::string>{"Budget.xlt"});
    EXPECT_TRUE(program.session.messages.empty());
  }
  // A listing superseded before it began reads nothing.
  program.files.opened.clear();
  program.form.tblCategory_onclick({"item5", "行銷業務"});
  program.form.ActivateTab(0);
  program.background.AnswerAll();
  EXPECT_EQ(program.files.opened,
            std::vector<std::string>{test::Native("/opt/kit/Templates/Word/行銷業務")});
}

TEST_F(SlowCollectionTest, AFolderThatCannotBeListedIsReportedOnceWhenItAnswers) {
  // A category whose folder has gone: the list keeps what it showed, and the choice before it
  // stands, so a display shows that one.
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  Answer(Jobs() - 1);
  program.files.folders.erase("/opt/kit/Templates/Word/行銷業務");

  program.form.tblCategory_onclick({"item1", "行銷業務"});
  EXPECT_TRUE(program.session.messages.empty());
  Answer(Jobs() - 1);
  ASSERT_EQ(program.session.errors.size(), 1u);
  EXPECT_EQ(program.session.errors[0].Number(), errors::kPathNotFound);
  EXPECT_EQ(program.session.errors[0].Detail(), test::Native("/opt/kit/Templates/Word/行銷業務"));
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
  program.form.ShowApplication();
  program.background.AnswerAll();
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
  EXPECT_EQ(program.session.errors.size(), 1u);

  // A tab whose first category is missing empties the list when its listing answers, and says
  // which folder is missing: the collection's own, where that is what has gone.
  program.files.folders.clear();
  program.form.ActivateTab(1);
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
  Answer(Jobs() - 1);
  EXPECT_TRUE(program.Listed().empty());
  ASSERT_EQ(program.session.errors.size(), 2u);
  EXPECT_EQ(program.session.errors[1].Detail(), test::Native("/opt/kit/Templates"));
}

TEST_F(SlowCollectionTest, AListingThatTakesAWhileSaysSoUntilItAnswers) {
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  const std::size_t click = Jobs() - 1;
  program.background.Slow(click);
  EXPECT_TRUE(program.Listed().empty());
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kReading);
  Answer(click);
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);

  // A folder that could not be read after all: the line goes, the error is reported.
  program.form.tblCategory_onclick({"item9", "沒有這個"});
  program.background.Slow(Jobs() - 1);
  Answer(Jobs() - 1);
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);
  EXPECT_EQ(program.session.errors.size(), 1u);

  // A superseded listing says nothing, however late.
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  const std::size_t superseded = Jobs() - 1;
  program.form.tblCategory_onclick({"item1", "行銷業務"});
  Answer(Jobs() - 1);
  program.background.Slow(superseded);
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);
}

// A shortcut is read off the window's thread too; what the user opened is opened when its read
// answers, whatever they did meanwhile, and in the order it was opened, however the reads answer.
TEST_F(SlowCollectionTest, ShortcutsAreOpenedWhenTheirReadsAnswerInTheOrderOpened) {
  const std::string folder = "/opt/kit/Templates/The Web/相簿";
  program.files.folders[folder] = {"一.url", "二.url"};
  program.files.contents[test::Native(folder + "/一.url")] =
      "[InternetShortcut]\r\nURL=https://one.example.tw/\r\n";
  program.files.contents[test::Native(folder + "/二.url")] =
      "[InternetShortcut]\r\nURL=https://two.example.tw/\r\n";
  program.state().ActiveTab = 4;
  program.form.ShowCategory("相簿");
  Answer(Jobs() - 1);
  const auto click = [&](const std::string& key) {
    program.form.lvwTemplate_MouseDown(1, 0, 10, 10);
    program.form.lvwTemplate_ItemClick(key);
    program.form.lvwTemplate_MouseUp(1, 0, 10, 10);
  };
  click("一.url");
  const std::size_t first = Jobs() - 1;
  click("二.url");
  const std::size_t second = Jobs() - 1;
  EXPECT_TRUE(program.shell.addresses.empty());
  program.form.ActivateTab(0);
  Answer(second);
  EXPECT_TRUE(program.shell.addresses.empty());
  Answer(first);
  ASSERT_EQ(program.shell.addresses.size(), 2u);
  EXPECT_EQ(program.shell.addresses[0].second, "https://one.example.tw/");
  EXPECT_EQ(program.shell.addresses[1].second, "https://two.example.tw/");
}

}  // namespace
}  // namespace quillmere
