#include <gtest/gtest.h>

#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeDocument;
using fakes::FakeProgram;

const std::string kPage = test::Native("/opt/kit/left.htm");

class CategoryPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.AddCategories();
  }

  // The page finishes loading with this document and the timer ticks.
  FakeDocument& Page() { return *program.ieCategory.document; }
  FakeProgram program;
};

TEST_F(CategoryPaneTest, TheFirstDisplayShowsWordOnceThePageHasLoaded) {
  program.LoadPage(std::make_unique<FakeDocument>());
  EXPECT_FALSE(program.Timer1.Enabled());
  EXPECT_EQ(program.Timer1.Tag(), "RunOnce");
  ASSERT_EQ(Page().outerHtmlWrites.size(), 1u);
  const std::string& written = Page().outerHtmlWrites[0];
  EXPECT_EQ(written.rfind("<span style='display:none'>h</span><table id='ItemClick'", 0), 0u);
  EXPECT_NE(written.find("<td id='item7' style='COLOR: #000099'>電子報</td>"), std::string::npos);
  EXPECT_EQ(Page().values["text1"], "item1");
  EXPECT_EQ(Page().bodyStyle["backgroundColor"], "9AB4E7");
  EXPECT_EQ(Page().bodyStyle["color"], "000099");
  const Colour word = program.state().Tab(0).BackColor;
  for (const fakes::FakeFrame* band : {&program.fraTop, &program.fraLeft, &program.fraBottom}) {
    EXPECT_EQ(band->backColor, word);
  }
  EXPECT_EQ(program.picMain.backColor, word);
  EXPECT_EQ(program.state().FirstCategory, "行銷業務");
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

  // A later notification while the flag is set refreshes the page but shows nothing again.
  program.form.ieCategory_DownloadComplete();
  EXPECT_FALSE(program.Timer1.Enabled());
  EXPECT_EQ(Page().outerHtmlWrites.size(), 1u);
}

TEST_F(CategoryPaneTest, AClickOnACellListsThatCategory) {
  program.LoadPage(std::make_unique<FakeDocument>());
  EXPECT_FALSE(program.form.tblCategory_onclick({"item5", "傳真與備忘錄"}));
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
}

TEST_F(CategoryPaneTest, ANestedDisplayDuringTheEventPassWins) {
  program.LoadPage(std::make_unique<FakeDocument>());
  program.Form.Resize(10800, 7000);
  // While the Excel display lets events run, the user presses the Word tab.
  program.session.onDoEvents = [this] { program.form.picLogo_MouseDown(1, 0, 2000, 1300); };
  program.form.picLogo_MouseDown(1, 0, 4000, 1300);
  EXPECT_EQ(program.state().ActiveTab, 0);
  EXPECT_EQ(Page().bodyStyle["backgroundColor"], "9AB4E7");
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
}

TEST_F(CategoryPaneTest, APageThatIsNotReadyIsReloaded) {
  program.form.Timer1_Timer();  // shown before any page was taken
  EXPECT_EQ(program.Timer1.Tag(), "");
  EXPECT_EQ(program.ieCategory.navigations, (std::vector<std::string>{kPage, kPage}));
  program.LoadPage(std::make_unique<FakeDocument>());
  EXPECT_EQ(Page().outerHtmlWrites.size(), 1u);
  EXPECT_TRUE(program.session.messages.empty());
}

TEST_F(CategoryPaneTest, ASwitchOfTabGivesABrokenPageItsReloadsBack) {
  const auto load = [this] {
    auto page = std::make_unique<FakeDocument>();
    page->elements.erase("text1");
    program.LoadPage(std::move(page));
  };
  load();
  load();
  ASSERT_EQ(program.ieCategory.navigations.size(), 1u + 2u);
  // The user switches to Excel while the page is being reloaded a second time.
  program.form.ActivateTab(1);
  for (int again = 0; again < 10 && program.session.messages.empty(); ++again) load();
  EXPECT_EQ(program.ieCategory.navigations.size(), 1u + 2u + 3u) << "three reloads again";
  EXPECT_EQ(program.session.messages.size(), 1u);
}

TEST_F(CategoryPaneTest, ABrokenPageIsReloadedThreeTimesThenReportedOnce) {
  struct Case {
    const char* missing;
    std::string message;
  };
  const std::string page = "The category page " + kPage;
  const Case cases[] = {
      {"text1", page + " has no element with the id \"text1\""},
      {"ItemClick", page + " has no element with the id \"ItemClick\""},
      {"body", page + " has no body"},
      {"document", page + " could not be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    FakeProgram program;
    program.form.Form_Load();
    program.files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
    const auto broken = [&] {
      if (std::string(c.missing) == "document") return std::unique_ptr<FakeDocument>();
      auto page = std::make_unique<FakeDocument>();
      page->elements.erase(c.missing);
      page->hasBody = std::string(c.missing) != "body";
      return page;
    };
    // Each load of the page ends in the same failure; the loop must stop by itself.
    for (int load = 0; load < 10 && program.session.messages.empty(); ++load) {
      program.LoadPage(broken());
    }
    EXPECT_EQ(program.ieCategory.navigations.size(), 1u + 3u);
    ASSERT_EQ(program.session.messages.size(), 1u);
    EXPECT_EQ(program.session.messages[0].rfind(c.message, 0), 0u) << program.session.messages[0];
    EXPECT_FALSE(program.Timer1.Enabled());

    // Another load changes nothing. The given-up page's renderer ending loads it again, a first
    // reload of a new count rather than a second report; a press on a tab tries again too.
    program.form.ieCategory_DownloadComplete();
    EXPECT_FALSE(program.Timer1.Enabled());
    program.form.ieCategory_DocumentGone();
    EXPECT_EQ(program.ieCategory.navigations.size(), 1u + 4u);
    EXPECT_EQ(program.session.messages.size(), 1u);
    program.form.picLogo_MouseDown(1, 0, 2000, 1300);
    EXPECT_EQ(program.ieCategory.navigations.size(), 1u + 5u);
  }
}

TEST_F(CategoryPaneTest, APageWhoseRendererEndedIsReloadedWithinTheSameBound) {
  program.LoadPage(std::make_unique<FakeDocument>());
  program.form.ieCategory_DocumentGone();
  EXPECT_EQ(program.ieCategory.navigations, (std::vector<std::string>{kPage, kPage}));
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  // A reload on its way, and then a display armed, each mend the pane by themselves.
  program.form.ieCategory_DocumentGone();
  program.ieCategory.document = std::make_unique<FakeDocument>();
  program.form.ieCategory_DownloadComplete();
  program.form.ieCategory_DocumentGone();
  EXPECT_EQ(program.ieCategory.navigations.size(), 2u);
  program.form.Timer1_Timer();
  EXPECT_EQ(Page().outerHtmlWrites.size(), 1u);

  // Gone again, and every reload after it fails: the reload for the gone page is the first of
  // the three, and the fourth failure in a row is reported.
  program.form.ieCategory_DocumentGone();
  for (int load = 0; load < 10 && program.session.messages.empty(); ++load) {
    program.LoadPage(nullptr);
  }
  EXPECT_EQ(program.ieCategory.navigations.size(), 2u + 3u);
  ASSERT_EQ(program.session.messages.size(), 1u);
  EXPECT_NE(program.session.messages[0].find("could not be loaded"), std::string::npos);
}

TEST_F(CategoryPaneTest, OtherFailuresDoNotStopTheDisplay) {
  program.LoadPage(std::make_unique<FakeDocument>());
  // Excel's tab picture is missing: the strip's redraw fails, the rest of the display goes on.
  platform::ImageList pictures = program.imlTopButton;
  program.imlTopButton.Clear();
  for (const auto& [key, picture] : pictures.Items()) {
    if (key != "Excel") program.imlTopButton.Add(key, picture);
  }
  program.form.picLogo_MouseDown(1, 0, 4000, 1300);
  EXPECT_EQ(Page().bodyStyle["backgroundColor"], "99CC99");
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Budget.xlt"});
}

}  // namespace
}  // namespace quillmere
