#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <utility>

#include "core/app/Dispatcher.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

TEST(Dispatcher, AnErrorDuringStartUpIsReportedAndEndsTheProgram) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  EXPECT_FALSE(dispatcher.Run([] { throw RuntimeError(1, "clsAppTab.Initial", "Wrong"); }));
  EXPECT_EQ(session.messages, std::vector<std::string>{"Run-time error '1':\n\nWrong"});
  EXPECT_TRUE(session.ended);
  bool ran = false;
  EXPECT_FALSE(dispatcher.Run([&] { ran = true; }));
  EXPECT_FALSE(ran) << "nothing runs once the program is ending";
}

TEST(Dispatcher, AfterStartUpTheProgramReportsAndGoesOn) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  EXPECT_FALSE(dispatcher.Run([] { throw errors::PathNotFound("/x"); }));
  EXPECT_EQ(session.messages, std::vector<std::string>{"Run-time error '76':\n\nPath not found"});
  EXPECT_FALSE(session.ended);
  bool ran = false;
  EXPECT_TRUE(dispatcher.Run([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(Dispatcher, AnyOtherFailureIsReportedAsAnInternalError) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  EXPECT_FALSE(dispatcher.Run([] { throw std::bad_alloc(); }));
  EXPECT_FALSE(dispatcher.Run([] { throw 42; }));
  EXPECT_EQ(session.messages,
            std::vector<std::string>(2, "Run-time error '51':\n\nInternal error"));
  EXPECT_FALSE(session.ended);
  EXPECT_TRUE(dispatcher.Run([] {}));
}

TEST(Dispatcher, ActionsThatComeWhileAHandlerRunsWaitTheirTurn) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  std::vector<std::string> log;
  // A display lets events run; a click, a tick and a second click come in while it runs, and the
  // second click fails. Its report opens only once the handler before it has returned, and what
  // comes during the report waits for it too.
  session.onDoEvents = [&] {
    dispatcher.Post([&] { log.push_back("click 1"); });
    dispatcher.Post([&] {
      log.push_back("click 2");
      throw errors::PathNotFound("/x");
    });
    dispatcher.Post([&] { log.push_back("tick"); });
  };
  dispatcher.Post([&] {
    log.push_back("display begins");
    session.DoEvents();
    dispatcher.Post([&] {
      log.push_back("click 3");
      throw errors::PathNotFound("/y");
    });
    log.push_back("display ends");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"display begins", "display ends", "click 1", "click 2",
                                           "tick", "click 3"}));
  EXPECT_EQ(session.messages.size(), 2u);
  EXPECT_FALSE(dispatcher.Busy());
}

// A session whose message stays open while something else comes in.
struct ModalSession : fakes::FakeSession {
  std::function<void()> whileOpen;
  int open = 0;
  int mostOpen = 0;
  void ShowMessage(const std::string& text) override {
    mostOpen = std::max(mostOpen, ++open);
    FakeSession::ShowMessage(text);
    if (whileOpen) std::exchange(whileOpen, nullptr)();
    --open;
  }
};

TEST(Dispatcher, NoReportOpensOverAnother) {
  ModalSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  session.whileOpen = [&] { dispatcher.Post([] { throw errors::PathNotFound("/z"); }); };
  dispatcher.Post([] { throw errors::PathNotFound("/w"); });
  EXPECT_EQ(session.messages.size(), 2u);
  EXPECT_EQ(session.mostOpen, 1);
}

TEST(Dispatcher, AChangeOfSizeIsHandledAtOnceEvenInsideAHandler) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  std::vector<std::string> log;
  dispatcher.Run([&] {
    dispatcher.Run([&] { log.push_back("resize"); });
    log.push_back("load");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"resize", "load"}));
}

TEST(Dispatcher, AHandlerRunInsideAnotherLeavesTheHeldActionsForLater) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  std::vector<std::string> log;
  // A display holds a click, then the window is resized within the same display, and that
  // resize comes with another click: the clicks wait until the display has ended, in their
  // order, and one held click's own nested run leaves the other where it is.
  dispatcher.Post([&] {
    log.push_back("display begins");
    dispatcher.Post([&] {
      log.push_back("click 1");
      dispatcher.Run([&] { log.push_back("resize in click 1"); });
      log.push_back("click 1 ends");
    });
    dispatcher.Run([&] {
      log.push_back("resize");
      dispatcher.Post([&] { log.push_back("click 2"); });
    });
    log.push_back("display ends");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"display begins", "resize", "display ends", "click 1",
                                           "resize in click 1", "click 1 ends", "click 2"}));
  EXPECT_FALSE(dispatcher.Busy());
}

TEST(Dispatcher, InputHeldByThePlatformIsDeliveredWholeOneEventAfterAnother) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  std::vector<std::string> log;
  // Two raw events held while a display runs; each, delivered afresh, becomes a click and then
  // finishes its own delivery before the next event is delivered.
  dispatcher.Post([&] {
    for (const std::string event : {"A", "B"}) {
      dispatcher.Hold([&, event] {
        dispatcher.Post([&, event] { log.push_back("click " + event); });
        log.push_back(event + " delivered");
      });
    }
  });
  EXPECT_EQ(log, (std::vector<std::string>{"click A", "A delivered", "click B", "B delivered"}));
}

TEST(Dispatcher, WhatIsHeldWhenStartUpFailsNeverRuns) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  bool ran = false;
  dispatcher.Run([&] {
    dispatcher.Post([] { throw errors::PathNotFound("/first"); });
    dispatcher.Post([&] { ran = true; });
    dispatcher.Hold([&] { ran = true; });
  });
  EXPECT_TRUE(session.ended);
  EXPECT_EQ(session.messages.size(), 1u);
  EXPECT_FALSE(ran);
  // Nor later, when something else comes.
  dispatcher.Post([] {});
  EXPECT_FALSE(ran);
}

TEST(Dispatcher, ATickOfARunningTimerRunsAndOneOfAStoppedTimerDoesNot) {
  fakes::FakeSession session;
  Dispatcher dispatcher(session);
  dispatcher.StartupDone();
  fakes::FakeTimer timer;
  int ticks = 0;
  dispatcher.PostTick(timer, [&] { ++ticks; });
  EXPECT_EQ(ticks, 0) << "a stopped timer";
  timer.SetEnabled(true);
  dispatcher.PostTick(timer, [&] { ++ticks; });
  EXPECT_EQ(ticks, 1);
  // Held behind a handler that stops the timer.
  dispatcher.Post([&] {
    dispatcher.PostTick(timer, [&] { ++ticks; });
    timer.SetEnabled(false);
  });
  EXPECT_EQ(ticks, 1);
}

TEST(Dispatcher, TheStartUpTickRunsOnceHoweverManyTicksWereHeld) {
  fakes::FakeProgram program;
  Dispatcher dispatcher(program.session);
  dispatcher.Run([&] { program.form.Form_Load(); });
  dispatcher.StartupDone();
  program.files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
  program.ieCategory.document = std::make_unique<fakes::FakeDocument>();
  dispatcher.Post([&] { program.form.ieCategory_DownloadComplete(); });
  ASSERT_TRUE(program.Timer1.Enabled());
  // The armed timer ticks every 2 ms; a press on a tab, whose display lets events run, holds ten
  // of its ticks.
  bool ticked = false;
  program.session.onDoEvents = [&] {
    if (std::exchange(ticked, true)) return;
    for (int tick = 0; tick < 10; ++tick) {
      dispatcher.PostTick(program.Timer1, [&] { program.form.Timer1_Timer(); });
    }
  };
  dispatcher.Post([&] { program.form.ActivateTab(0); });
  EXPECT_FALSE(program.Timer1.Enabled());
  EXPECT_EQ(program.ieCategory.document->batches, 2) << "the press's display and one tick's";
  EXPECT_TRUE(program.session.messages.empty());
}

}  // namespace
}  // namespace quillmere
