// The document of the category page as the program sees it: synchronous operations, each one
// script run in the program's own script world and waited for.
#pragma once

#include <QJsonArray>
#include <QVariantMap>
#include <chrono>

#include "platform/Browser.h"

class QWebEnginePage;

namespace quillmere::qt {

class QtDocument : public platform::Document {
 public:
  explicit QtDocument(QWebEnginePage& page, std::chrono::milliseconds timeout = kTimeout)
      : page_(page), timeout_(timeout) {}

  void SetBodyStyle(const std::string& property, const std::string& value) override;
  std::optional<std::string> TagNameOf(const std::string& id) override;
  void SetOuterHTML(const std::string& id, const std::string& markup) override;
  void SetValue(const std::string& id, const std::string& value) override;

  // A page that has not answered by then is taken to have no document.
  static constexpr std::chrono::milliseconds kTimeout{5000};

 private:
  // Runs the body of a function of `a`, the arguments, and returns the object it returns.
  QVariantMap Evaluate(const char* body, const QJsonArray& arguments);

  QWebEnginePage& page_;
  std::chrono::milliseconds timeout_;
};

}  // namespace quillmere::qt
