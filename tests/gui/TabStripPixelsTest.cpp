// The tab strip painted on a real picture box, checked on its pixels.
#include <gtest/gtest.h>

#include <QTest>

#include "core/tabs/Applications.h"
#include "fakes/Fakes.h"
#include "qt/controls/QtPictureBox.h"
#include "qt/images/Pictures.h"

namespace quillmere::qt {
namespace {

// The program on fakes, but for a real strip and the real tab pictures.
struct StripProgram {
  explicit StripProgram(float stripWidth) {
    fakes.Form.frameWidth = 10800 - 8000;  // lets the strip be narrow as well as wide
    strip.resize(1, 1);
    const design::Placement& place = design::kFormDesign.picLogo.place;
    strip.Move(place.Left, place.Top, place.Width, place.Height);
    strip.onResize = [this] { form.picLogo_Resize(); };
    form.Form_Load();
    fakes.Form.Resize(stripWidth + fakes.Form.frameWidth, 7000);
  }
  QColor At(int x, int y) const { return strip.Surface().pixelColor(x, y); }

  QtPictureBox strip{nullptr, design::kFormDesign.picLogo.BackColor,
                     design::kFormDesign.picLogo.ForeColor};
  platform::ImageList pictures = TopButtonPictures();
  fakes::FakeProgram fakes{{.picLogo = &strip, .imlTopButton = &pictures}};
  frmMain& form = fakes.form;
};

const QColor kGrey(216, 216, 216), kNavy(0, 0, 102), kRule(51, 51, 51);
const QColor kWord(154, 180, 231), kExcel(153, 204, 153), kExcelBottom(122, 163, 122);

TEST(TabStripPixels, PaintsTheActiveAndInactiveTabsAndTheBandBetween) {
  // 10680 twips: Word spans pixels 127..241, Excel 244..358; rows 68 (active top), 71, 96.
  StripProgram program(10680);
  ASSERT_EQ(program.strip.Surface().width(), 712);
  // The active face runs down to the bottom edge, over the dark stripe and the rule.
  for (int y : {69, 80, 94, 96}) EXPECT_EQ(program.At(200, y), kWord) << y;
  EXPECT_EQ(program.At(127, 80), kRule);  // its outline
  EXPECT_EQ(program.At(200, 68), kRule);
  // An inactive tab keeps its bottom edge and carries its own stripe at 1395..1425.
  EXPECT_EQ(program.At(340, 72), kExcel);
  for (int y : {93, 94, 95}) EXPECT_EQ(program.At(340, y), kExcelBottom) << y;
  EXPECT_EQ(program.At(340, 96), kRule);
  EXPECT_EQ(program.At(340, 70), kGrey);  // above the shorter tab
  // Between two tabs: the band, the dark stripe and the bottom rule.
  EXPECT_EQ(program.At(242, 80), kGrey);
  EXPECT_EQ(program.At(242, 94), kNavy);
  EXPECT_EQ(program.At(242, 96), kRule);
  // The label "Excel" is printed from (274, 77) in the dark foreground colour.
  int dark = 0;
  for (int x = 274; x < 310; ++x) {
    for (int y = 77; y < 90; ++y) dark += program.At(x, y).lightness() < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 15);
  // The tab picture at (X1 + 120, Y1 + 60) = (252, 75) is not the face colour everywhere.
  int pictured = 0;
  for (int x = 252; x < 268; ++x) {
    for (int y = 75; y < 91; ++y) pictured += program.At(x, y) != kExcel ? 1 : 0;
  }
  EXPECT_GT(pictured, 40);
}

TEST(TabStripPixels, DrawsOnAStripOfAnyWidth) {
  // Narrower than the tabs need: Word starts left of the surface.
  StripProgram narrow(8100);
  EXPECT_EQ(narrow.form.State().Tab(0).X1, -675);
  // Row 70 lies between the face's top edge and its label, whichever font the label is in.
  EXPECT_EQ(narrow.At(0, 70), kWord);
  // Wider than 32767 twips: The Web's right edge, 57555 twips, is pixel 3837.
  StripProgram wide(57600);
  EXPECT_EQ(wide.strip.Surface().width(), 3840);
  EXPECT_EQ(wide.At(3837, 80), kRule);
  EXPECT_EQ(wide.At(3836, 80), QColor(201, 189, 230));
  EXPECT_EQ(wide.At(3838, 94), kNavy);
}

TEST(TabStripPixels, KeepsWhatIsDrawnWhenShownAgainAndWhenItGrows) {
  QtPictureBox box(nullptr, design::kStripColour, kWindowText);
  box.Move(0, 0, 1500, 1500);  // 100 x 100 pixels
  box.FillRect(150, 150, 450, 450, 0x000000FF);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.hide();
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // Grown without a redraw: the drawing stays, the new part takes the background colour.
  box.Move(0, 0, 3000, 1500);
  const QImage shown = box.grab().toImage();
  ASSERT_EQ(shown.width(), 200);
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(9, 20), kGrey);
  EXPECT_EQ(shown.pixelColor(150, 50), kGrey);
  // A new back colour is a new sheet.
  box.SetBackColor(0x0000FF00);
  EXPECT_EQ(box.grab().toImage().pixelColor(20, 20), QColor(0, 255, 0));
}

TEST(TabStripPixels, EveryApplicationHasItsTabPictureAndItsDefaultPicture) {
  const platform::ImageList pictures = TopButtonPictures();
  std::size_t expected = 0;
  for (const Application& app : KnownApplications()) {
    SCOPED_TRACE(std::string(app.name));
    for (std::string_view key : {app.name, app.defaultIcon}) {
      if (key.empty()) continue;
      ++expected;
      const platform::PicturePtr picture = pictures.Item(std::string(key));
      ASSERT_NE(picture, nullptr);
      EXPECT_GT(picture->Width(), 0) << key;
    }
  }
  EXPECT_EQ(pictures.Items().size(), expected);
}

TEST(TabStripPixels, APictureTheQtPlatformDidNotMakeIsAnInvalidPicture) {
  QtPictureBox box(nullptr, design::kStripColour, kWindowText);
  box.Move(0, 0, 1500, 1500);
  const fakes::FakePicture stranger("stranger", 16, 16);
  try {
    box.DrawPicture(stranger, 0, 0);
    FAIL() << "a picture of another platform was drawn";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), errors::kInvalidPicture);
  }
  // The program's own pictures still draw.
  box.DrawPicture(*TopButtonPictures().Item("Word"), 0, 0);
  EXPECT_NE(box.Surface().pixelColor(8, 8), kGrey);
}

}  // namespace
}  // namespace quillmere::qt
