// The program's words in the user's language: Traditional Chinese where the user's locale is
// written in it (Taiwan, Hong Kong, Macau, or zh_Hant), English otherwise.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace quillmere::qt {

bool WritesTraditionalChinese(const QLocale& locale);

// The program's own translation and Qt's (the buttons of a message box, the command line's
// help) for a locale, in use for as long as this lives.
class Translations {
 public:
  explicit Translations(const QLocale& locale = QLocale::system());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Whether both the program's and Qt's translation are in use (English needs none).
  bool Complete() const { return complete_; }

 private:
  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool complete_ = false;
};

}  // namespace quillmere::qt
