// The document of the category page as the program sees it: synchronous operations, each one
// message to the program's own script world over the web channel, its answer waited for with a
// short bound. A batch of operations is one message, so a display costs one round trip.
#pragma once

#include <QJsonArray>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>

#include "core/ports/Browser.h"

class QEventLoop;

namespace quillmere::qt {

class ClickBridge;

class QtDocument : public platform::Document {
 public:
  explicit QtDocument(ClickBridge& bridge, std::chrono::milliseconds bound = kBound);

  void SetBodyStyle(const std::string& property, const std::string& value) override;
  std::optional<std::string> TagNameOf(const std::string& id) override;
  void SetOuterHTML(const std::string& id, const std::string& markup) override;
  void SetValue(const std::string& id, const std::string& value) override;
  platform::DocumentAnswers Run(const std::vector<platform::DocumentStep>& steps) override;

  // A page that has not answered by then is hung: it has no usable document. A round trip takes
  // a millisecond or two, so the bound only ever meets a page that has stopped answering.
  static constexpr std::chrono::milliseconds kBound{800};

  void SetBound(std::chrono::milliseconds bound) { bound_ = bound; }
  // Called when the page did not answer in time, before the operation fails.
  std::function<void()> onUnanswered;
  // While the page's renderer is gone every operation fails at once.
  // An operation waiting for an answer gives up at once.
  void SetGone(bool gone);
  bool Gone() const { return gone_; }
  // How many times the program's operations have replaced the category table, in this document
  // and the ones before it: a new document goes on from the count of the last. Clicks carry the
  // count they saw, so that a click on a table already replaced is known, whichever document
  // it was in.
  int TablesWritten() const { return tablesWritten_; }
  // Called after a batch that wrote a table into the document.
  std::function<void()> onTableWritten;

 private:
  QVariantMap Evaluate(const QJsonArray& steps);

  ClickBridge& bridge_;
  std::chrono::milliseconds bound_;
  int serial_ = 0;
  // The answer to the batch sent last, when it has come.
  std::optional<QString> answer_;
  QEventLoop* waiting_ = nullptr;
  bool gone_ = false;
  int tablesWritten_ = 0;
};

}  // namespace quillmere::qt
