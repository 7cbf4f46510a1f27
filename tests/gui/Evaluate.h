// A script's answer from a page that a test shows, waited for in the window's own event loop;
// nothing when the page gave none in time.
#pragma once

#include <QString>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>
#include <optional>

#include "gui/EventLoop.h"

namespace quillmere::test {

inline std::optional<QVariant> Evaluate(QWebEnginePage& page, const QString& script,
                                        int ms = qt::eventloop::kWait) {
  // The answer may come after the wait has given up: it is kept where it cannot outlive.
  auto answer = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
  if (!qt::eventloop::WaitFor([&] { return answer->has_value(); }, ms)) {
    qWarning("No answer from: %s", qPrintable(script));
  }
  return *answer;
}

}  // namespace quillmere::test
