// The document of the category page as the program sees it: synchronous operations, each one
// script run in the program's own script world and waited for with a short bound. A batch of
// operations is one script, so a display costs one round trip to the page.
#pragma once

#include <QJsonArray>
#include <QVariantMap>
#include <chrono>
#include <functional>

#include "platform/Browser.h"

class QWebEnginePage;

namespace quillmere::qt {

class QtDocument : public platform::Document {
 public:
  explicit QtDocument(QWebEnginePage& page, std::chrono::milliseconds bound = kBound)
      : page_(page), bound_(bound) {}

  void SetBodyStyle(const std::string& property, const std::string& value) override;
  std::optional<std::string> TagNameOf(const std::string& id) override;
  void SetOuterHTML(const std::string& id, const std::string& markup) override;
  void SetValue(const std::string& id, const std::string& value) override;
  platform::DocumentAnswers Run(const std::vector<platform::DocumentStep>& steps) override;

  // A page that has not answered by then is hung: it has no usable document. A round trip takes
  // a millisecond or two, so the bound only ever meets a page that has stopped answering.
  static constexpr std::chrono::milliseconds kBound{800};

  // Called when the page did not answer in time, before the operation fails.
  std::function<void()> onUnanswered;
  // While the page's renderer is gone every operation fails at once.
  void SetGone(bool gone) { gone_ = gone; }
  // How many times the program's operations have replaced the category table in this document;
  // clicks carry the count they saw, so that a click on a table already replaced is known.
  int TablesWritten() const { return tablesWritten_; }
  void NewDocument() { tablesWritten_ = 0; }

 private:
  QVariantMap Evaluate(const QJsonArray& steps);

  QWebEnginePage& page_;
  std::chrono::milliseconds bound_;
  bool gone_ = false;
  int tablesWritten_ = 0;
};

}  // namespace quillmere::qt
