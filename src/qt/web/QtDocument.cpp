#include "qt/web/QtDocument.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

#include "core/ports/PageFault.h"
#include "core/runtime/RuntimeError.h"
#include "qt/web/ClickBridge.h"

namespace quillmere::qt {

namespace {

using Step = platform::DocumentStep;

// What a page lacked, as the program's script world numbers it; a number it never sends means
// no page of ours answered.
platform::PageFault FaultOf(const QVariantMap& result) {
  using Lacks = platform::PageFault::Lacks;
  switch (static_cast<Lacks>(result.value(QStringLiteral("lacks")).toInt())) {
    case Lacks::Body:
      return platform::PageFault::Body();
    case Lacks::Element:
      return platform::PageFault::Element(
          result.value(QStringLiteral("missing")).toString().toStdString());
    case Lacks::Document:
      break;
  }
  return platform::PageFault::Document();
}

void Raise(const platform::DocumentAnswers& done) {
  if (done.failure) throw *done.failure;
}

}  // namespace

QtDocument::QtDocument(ClickBridge& bridge, std::chrono::milliseconds bound)
    : bridge_(bridge), bound_(bound) {
  bridge_.onAnswer = [this](int serial, const QString& result) {
    // A late answer to a batch already given up on is dropped.
    if (serial != serial_) return;
    answer_ = result;
    if (waiting_ != nullptr) waiting_->quit();
  };
}

void QtDocument::SetGone(bool gone) {
  gone_ = gone;
  if (gone && waiting_ != nullptr) waiting_->quit();
}

QVariantMap QtDocument::Evaluate(const QJsonArray& steps) {
  if (gone_) throw platform::Missing(platform::PageFault::Document());
  const int serial = ++serial_;
  answer_.reset();
  QEventLoop loop;
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  emit bridge_.run(serial, tablesWritten_,
                   QString::fromUtf8(QJsonDocument(steps).toJson(QJsonDocument::Compact)));
  if (!answer_) {
    bound.start(bound_);
    // The answer arrives as a channel message while the loop runs, and ends it. The user's input
    // waits for the window's own loop; the program runs one handler at a time.
    waiting_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = nullptr;
  }
  if (!answer_) {
    // A renderer that ended has nothing left to end.
    if (gone_) throw platform::Missing(platform::PageFault::Document());
    if (onUnanswered) onUnanswered();
    throw platform::Missing(platform::PageFault::Document());
  }
  const QJsonDocument answer = QJsonDocument::fromJson(answer_->toUtf8());
  // An answer that is no object: there is no usable document.
  if (!answer.isObject()) throw platform::Missing(platform::PageFault::Document());
  return answer.object().toVariantMap();
}

platform::DocumentAnswers QtDocument::Run(const std::vector<Step>& steps) {
  QJsonArray encoded;
  for (const Step& step : steps) {
    encoded.append(QJsonArray{static_cast<int>(step.kind), QString::fromStdString(step.name),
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
  if (result.contains(QStringLiteral("lacks"))) {
    done.failure = platform::Missing(FaultOf(result));
  } else if (result.contains(QStringLiteral("failed"))) {
    // A step the page threw on: the page is there and refused it, which is no page to reload.
    done.failure =
        errors::AutomationError(result.value(QStringLiteral("failed")).toString().toStdString());
  } else if (done.answers.size() != steps.size()) {
    // An answer that is no page's of ours: no usable document.
    done.failure = platform::Missing(platform::PageFault::Document());
  }
  // The page goes on from the count it was given; an answer without one leaves it.
  const int before = tablesWritten_;
  tablesWritten_ = std::max(tablesWritten_, result.value(QStringLiteral("tables")).toInt());
  if (tablesWritten_ > before && onTableWritten) onTableWritten();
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
