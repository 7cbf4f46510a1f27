// What a script run in a page of the browser tests gives back, waited for up to five seconds;
// no value when no answer came.
#pragma once

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QtTest>
#include <memory>
#include <optional>

namespace quillmere::test {

inline QVariant Evaluate(QWebEnginePage& page, const QString& script) {
  auto result = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(script, QWebEngineScript::MainWorld,
                     [result](const QVariant& value) { *result = value; });
  if (!QTest::qWaitFor([&] { return result->has_value(); }, 5000)) {
    qWarning("No answer from: %s", qPrintable(script));
    return {};
  }
  return **result;
}

}  // namespace quillmere::test
