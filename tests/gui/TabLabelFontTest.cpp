// The tab labels' font: "Tahoma", bold, which fonts-wine provides outside fontconfig's folders.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>

#include "qt/controls/QtFonts.h"

namespace quillmere::qt {
namespace {

// Both weights of an 11-pixel "Tahoma" request must resolve to a face named Tahoma, keeping the
// bold flag.
TEST(TabLabelFont, TahomaResolvesToItsMetricTwinInBothWeights) {
  if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
    GTEST_SKIP() << "fonts-wine is not installed (scripts/setup installs it)";
  }
  // Runs before any QFontInfo is built, so each resolution below sees what it adds.
  AddTabLabelFont();
  for (bool bold : {false, true}) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(bold);
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QStringLiteral("Tahoma"));
    // A mismatch prints the resolved style name, naming the face picked instead.
    EXPECT_EQ(resolved.bold(), bold) << resolved.styleName().toStdString();
  }
}

}  // namespace
}  // namespace quillmere::qt
