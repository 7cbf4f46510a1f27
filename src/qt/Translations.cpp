#include "qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quillmere::qt {

bool WritesTraditionalChinese(const QLocale& locale) {
  // QLocale fills in the script from the territory: zh_TW, zh_HK and zh_MO are written in
  // Traditional Chinese, zh_CN and zh_SG in Simplified.
  return locale.language() == QLocale::Chinese &&
         locale.script() == QLocale::TraditionalChineseScript;
}

Translations::Translations(const QLocale& locale) {
  if (!WritesTraditionalChinese(locale)) return;
  const auto install = [this](const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
      return false;
    }
    installed_.push_back(std::move(translator));
    return true;
  };
  const bool own = install(QStringLiteral("quillmere_zh_TW"), QStringLiteral(":/i18n"));
  const bool qt =
      install(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  complete_ = own && qt;
}

Translations::~Translations() {
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace quillmere::qt
