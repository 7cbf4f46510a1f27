// The program's words in Traditional Chinese for the locales written in it, English otherwise.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "qt/Translations.h"
#include "qt/desktop/ErrorWording.h"

namespace quillmere::qt {
namespace {

// Each locale name becomes a QLocale: Taiwan, Hong Kong, Macau and the Hant script expect
// Traditional Chinese, while mainland China, Singapore, English, the C locale and Japanese expect
// the English fallback.
TEST(Translations, TraditionalChineseForTaiwanHongKongMacauAndHant) {
  const struct {
    const char* locale;
    bool traditional;
  } cases[] = {{"zh_TW", true},   {"zh_HK", true},  {"zh_MO", true},
               {"zh_Hant", true}, {"zh_CN", false}, {"zh_SG", false},
               {"en_US", false},  {"C", false},     {"ja_JP", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(WritesTraditionalChinese(QLocale(QString::fromLatin1(c.locale))), c.traditional)
        << c.locale;
  }
}

TEST(Translations, ARunTimeErrorKeepsItsNumberAndNamesTheFolderInTheUsersLanguage) {
  const RuntimeError missing = errors::PathNotFound("/srv/範本/Templates");
  const QString english = WordError(missing);
  // Only the start of the message is compared, so whatever follows the folder's name may change
  // freely.
  EXPECT_TRUE(
      english.startsWith("Run-time error '76':\n\nPath not found\n\nThe folder "
                         "\"/srv/範本/Templates\" does not exist"))
      << english.toStdString();
  {
    const Translations chinese(QLocale(QStringLiteral("zh_TW")));
    ASSERT_TRUE(chinese.Complete());
    const QString words = WordError(missing);
    EXPECT_TRUE(
        words.startsWith("執行階段錯誤 '76':\n\n找不到路徑\n\n資料夾「/srv/範本/Templates」"))
        << words.toStdString();
    // Qt's own words too: the buttons of a message box.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "確定");
  }
  EXPECT_EQ(WordError(missing), english) << "English again once the translations are gone";

  // For en_US, Complete() reports false and the wording stays English, the same as with no
  // Translations at all.
  const Translations none(QLocale(QStringLiteral("en_US")));
  EXPECT_FALSE(none.Complete());
  EXPECT_EQ(WordError(missing), english);
}

}  // namespace
}  // namespace quillmere::qt
