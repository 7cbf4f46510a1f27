#include <gtest/gtest.h>

#include <new>

#include "app/Dispatcher.h"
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

}  // namespace
}  // namespace quillmere
