#include "platform/qt/web/QtDocument.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <memory>

#include "runtime/RuntimeError.h"

namespace quillmere::qt {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Each script answers with an object: {missing: true} when the body or element it needs is not
// there, {value: ...} when it has something to say, {} otherwise.
bool Missing(const QVariantMap& answer) { return answer.value(QStringLiteral("missing")).toBool(); }

}  // namespace

QVariantMap QtDocument::Evaluate(const char* body, const QJsonArray& arguments) {
  // The arguments travel as JSON, never pasted into the script's text.
  const QString script =
      QStringLiteral("(function (a) { try { %1 } catch (e) { return {failed: String(e)}; } })(%2)")
          .arg(QString::fromUtf8(body),
               QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)));

  // The answer may come after this call has given up waiting, so it lands in shared state.
  struct Answer {
    bool arrived = false;
    QVariant value;
  };
  auto answer = std::make_shared<Answer>();
  QEventLoop loop;
  page_.runJavaScript(script, QWebEngineScript::ApplicationWorld,
                      [answer, loop = QPointer<QEventLoop>(&loop)](const QVariant& value) {
                        answer->arrived = true;
                        answer->value = value;
                        if (loop) loop->quit();
                      });
  if (!answer->arrived) {
    QTimer::singleShot(timeout_, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // No answer, a script that failed, or a page gone: there is no usable document.
  if (!answer->arrived || answer->value.typeId() != QMetaType::QVariantMap) {
    throw errors::ObjectNotSet("document");
  }
  QVariantMap result = answer->value.toMap();
  if (result.contains(QStringLiteral("failed"))) throw errors::ObjectNotSet("document");
  return result;
}

void QtDocument::SetBodyStyle(const std::string& property, const std::string& value) {
  const QVariantMap answer = Evaluate(
      "var b = document.body; if (!b) return {missing: true}; b.style[a[0]] = a[1]; return {};",
      {Text(property), Text(value)});
  if (Missing(answer)) throw errors::ObjectNotSet("body");
}

std::optional<std::string> QtDocument::TagNameOf(const std::string& id) {
  const QVariantMap answer = Evaluate(
      "var e = document.getElementById(a[0]);"
      "return e ? {value: e.tagName.toUpperCase()} : {};",
      {Text(id)});
  const QVariant tagName = answer.value(QStringLiteral("value"));
  if (!tagName.isValid()) return std::nullopt;
  return tagName.toString().toStdString();
}

void QtDocument::SetOuterHTML(const std::string& id, const std::string& markup) {
  const QVariantMap answer = Evaluate(
      "var e = document.getElementById(a[0]); if (!e) return {missing: true};"
      "e.outerHTML = a[1]; return {};",
      {Text(id), Text(markup)});
  if (Missing(answer)) throw errors::ObjectNotSet(id);
}

void QtDocument::SetValue(const std::string& id, const std::string& value) {
  const QVariantMap answer = Evaluate(
      "var e = document.getElementById(a[0]); if (!e) return {missing: true};"
      "e.value = a[1]; return {};",
      {Text(id), Text(value)});
  if (Missing(answer)) throw errors::ObjectNotSet(id);
}

}  // namespace quillmere::qt
