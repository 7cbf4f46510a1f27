// The real window and the program on fakes start from the same design-time data.
#include <gtest/gtest.h>

#include "fakes/Box.h"
#include "fakes/Fakes.h"
#include "qt/MainWindow.h"

namespace quillmere::qt {
namespace {

using test::Box;
using test::BoxOf;

TEST(DesignTime, TheRealWindowAndTheFakesStartAlike) {
  MainWindow window;
  const fakes::FakeProgram fakes;
  const Controls real = window.ProgramControls();
  // The banner is not placed by the window: it takes its picture's size, which the fakes take
  // from the design-time data.
  const std::tuple<const char*, const platform::Control&, const platform::Control&> controls[] = {
      {"picMain", real.picMain, fakes.picMain},
      {"fraLeft", real.fraLeft, fakes.fraLeft},
      {"picLogo", real.picLogo, fakes.picLogo},
      {"imgLogo", real.imgLogo, fakes.imgLogo},
      {"imgLogo2", real.imgLogo2, fakes.imgLogo2},
      {"fraBottom", real.fraBottom, fakes.fraBottom},
      {"fraTop", real.fraTop, fakes.fraTop},
      {"lvwTemplate", real.lvwTemplate, fakes.lvwTemplate},
      {"ieCategory", real.ieCategory, fakes.ieCategory},
  };
  for (const auto& [name, onScreen, fake] : controls) {
    EXPECT_EQ(BoxOf(onScreen), BoxOf(fake)) << name;
  }
  EXPECT_EQ(real.Timer1.Enabled(), fakes.Timer1.Enabled());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere"));
  // The client area at 15 twips a pixel.
  EXPECT_EQ(window.geometry(), QRect(36, 70, 535, 471));
}

}  // namespace
}  // namespace quillmere::qt
