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

using Step = platform::DocumentStep;

// Runs the steps `a` in order and stops at the first that fails. Answers with the answers of the
// steps done, then {missing: what} for a body or element that is not there, or {failed: why}
// for a step the page threw on. Runs in the program's script world, where the count of tables
// written lives out of the page's reach, beside the click listener that reports it.
constexpr const char* kBatch = R"JS(
(function (a) {
  function run() {
    var done = [];
    for (var i = 0; i < a.length; i++) {
      var kind = a[i][0], name = a[i][1], value = a[i][2];
      try {
        if (kind === 0) {
          if (!document.body) return {answers: done, missing: 'body'};
          document.body.style[name] = value;
          done.push(null);
        } else if (kind === 1) {
          var found = document.getElementById(name);
          done.push(found ? found.tagName.toUpperCase() : null);
        } else {
          var element = document.getElementById(name);
          if (!element) return {answers: done, missing: name};
          if (kind === 2) {
            element.outerHTML = value;
            if (name === 'ItemClick') window.quillmereTables = (window.quillmereTables || 0) + 1;
          } else {
            element.value = value;
          }
          done.push(null);
        }
      } catch (e) {
        return {answers: done, failed: String(e)};
      }
    }
    return {answers: done};
  }
  var result = run();
  result.tables = window.quillmereTables || 0;
  return result;
})(%1)
)JS";

int KindNumber(Step::Kind kind) {
  switch (kind) {
    case Step::Kind::SetBodyStyle:
      return 0;
    case Step::Kind::TagNameOf:
      return 1;
    case Step::Kind::SetOuterHTML:
      return 2;
    case Step::Kind::SetValue:
      return 3;
  }
  return -1;
}

void Raise(const platform::DocumentAnswers& done) {
  if (done.failure) throw *done.failure;
}

}  // namespace

QVariantMap QtDocument::Evaluate(const QJsonArray& steps) {
  if (gone_) throw errors::ObjectNotSet("document");
  // The steps travel as JSON, never pasted into the script's text.
  const QString script = QString::fromUtf8(kBatch).arg(
      QString::fromUtf8(QJsonDocument(steps).toJson(QJsonDocument::Compact)));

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
    QTimer::singleShot(bound_, &loop, &QEventLoop::quit);
    // The user's input waits for the window's own loop; the program runs one handler at a time.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (!answer->arrived) {
    if (onUnanswered) onUnanswered();
    throw errors::ObjectNotSet("document");
  }
  // A script that did not run, or a page gone: there is no usable document.
  if (answer->value.typeId() != QMetaType::QVariantMap) throw errors::ObjectNotSet("document");
  return answer->value.toMap();
}

platform::DocumentAnswers QtDocument::Run(const std::vector<Step>& steps) {
  QJsonArray encoded;
  for (const Step& step : steps) {
    encoded.append(QJsonArray{KindNumber(step.kind), QString::fromStdString(step.name),
                              QString::fromStdString(step.value)});
  }
  const QVariantMap result = Evaluate(encoded);

  platform::DocumentAnswers done;
  for (const QVariant& answer : result.value(QStringLiteral("answers")).toList()) {
    if (answer.typeId() == QMetaType::QString) {
      done.answers.emplace_back(answer.toString().toStdString());
    } else {
      done.answers.emplace_back();
    }
  }
  if (result.contains(QStringLiteral("missing"))) {
    done.failure =
        errors::ObjectNotSet(result.value(QStringLiteral("missing")).toString().toStdString());
  } else if (result.contains(QStringLiteral("failed")) || done.answers.size() != steps.size()) {
    // A step the page threw on, or an answer that is no page's of ours: no usable document.
    done.failure = errors::ObjectNotSet("document");
  }
  tablesWritten_ = result.value(QStringLiteral("tables")).toInt();
  return done;
}

void QtDocument::SetBodyStyle(const std::string& property, const std::string& value) {
  Raise(Run({{Step::Kind::SetBodyStyle, property, value}}));
}

std::optional<std::string> QtDocument::TagNameOf(const std::string& id) {
  const platform::DocumentAnswers done = Run({{Step::Kind::TagNameOf, id, {}}});
  Raise(done);
  return done.answers.at(0);
}

void QtDocument::SetOuterHTML(const std::string& id, const std::string& markup) {
  Raise(Run({{Step::Kind::SetOuterHTML, id, markup}}));
}

void QtDocument::SetValue(const std::string& id, const std::string& value) {
  Raise(Run({{Step::Kind::SetValue, id, value}}));
}

}  // namespace quillmere::qt
