#include "qt/web/ClickBridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <utility>

#include "core/ports/Browser.h"
#include "core/ports/PageFault.h"

namespace quillmere::qt {

namespace {

// Runs in the program's script world as each document is created. Once the channel is up and
// the document parsed, it says the document is ready. Clicks made before the channel is up wait
// for it. Only clicks and key presses made by the user count, not ones a script dispatches, and
// their default action (following a link, say) is not carried out. The program's operations on the
// document come as batches over the same channel (see QtDocument), and so do their answers: a
// message that travels there is never held back the way the answer to a script run can be.
// The names in @...@ are the program's own, written in by Glue() from the C++ that owns them.
constexpr const char* kGlue = R"JS(
(function () {
  'use strict';
  var TABLE_ID = @TABLE_ID@;
  var SET_BODY_STYLE = @SET_BODY_STYLE@, TAG_NAME_OF = @TAG_NAME_OF@,
      SET_OUTER_HTML = @SET_OUTER_HTML@, SET_VALUE = @SET_VALUE@;
  var LACKS_BODY = @LACKS_BODY@, LACKS_ELEMENT = @LACKS_ELEMENT@;
  var bridge = null;
  var waiting = [];
  // How many tables the program has written, in this document and the ones the browser showed
  // before it (each batch says how many those were); a click carries the count it saw, so that
  // the program knows a click on a table it has replaced since.
  var tables = 0;

  // Runs the steps in order and stops at the first that fails: the answers of the steps done,
  // then {lacks: what} for a body or element that is not there (with the element's id in
  // missing), or {failed: why} for a step the page threw on.
  function runSteps(steps) {
    var done = [];
    for (var i = 0; i < steps.length; i++) {
      var kind = steps[i][0], name = steps[i][1], value = steps[i][2];
      try {
        if (kind === SET_BODY_STYLE) {
          if (!document.body) return {answers: done, lacks: LACKS_BODY};
          document.body.style[name] = value;
          done.push(null);
        } else if (kind === TAG_NAME_OF) {
          var found = document.getElementById(name);
          done.push(found ? found.tagName.toUpperCase() : null);
        } else if (kind === SET_OUTER_HTML || kind === SET_VALUE) {
          var element = document.getElementById(name);
          if (!element) return {answers: done, lacks: LACKS_ELEMENT, missing: name};
          if (kind === SET_OUTER_HTML) {
            element.outerHTML = value;
            if (name === TABLE_ID) ++tables;
          } else {
            element.value = value;
          }
          done.push(null);
        } else {
          return {answers: done, failed: 'unknown step ' + kind};
        }
      } catch (e) {
        return {answers: done, failed: String(e)};
      }
    }
    return {answers: done};
  }

  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.bridge;
    bridge.run.connect(function (serial, tablesBefore, steps) {
      if (tables < tablesBefore) tables = tablesBefore;
      var result = runSteps(JSON.parse(steps));
      result.tables = tables;
      bridge.answer(serial, JSON.stringify(result));
    });
    waiting.forEach(function (clicked) { bridge.clickOn(clicked[0], clicked[1], clicked[2]); });
    waiting = null;
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', function () { bridge.ready(); });
    } else {
      bridge.ready();
    }
  });
  function report(event) {
    var table = document.getElementById(TABLE_ID);
    var target = event.target;
    if (!event.isTrusted || !table || !target || target.nodeType !== 1 || !table.contains(target)) {
      return;
    }
    event.preventDefault();
    var clicked = [String(target.id), String(target.innerText), tables];
    if (bridge) {
      bridge.clickOn(clicked[0], clicked[1], clicked[2]);
    } else {
      waiting.push(clicked);
    }
  }
  document.addEventListener('click', report, true);
  // Enter or Space on a focused cell is a click on it; a held key chooses once.
  document.addEventListener('keydown', function (event) {
    if ((event.key === 'Enter' || event.key === ' ') && !event.repeat && !event.altKey &&
        !event.ctrlKey && !event.metaKey) {
      report(event);
    }
  }, true);
})();
)JS";

// The glue with the program's names written in: the table's id, the kinds of step and what a
// page can lack, each from the C++ that owns it.
QString Glue() {
  using Kind = platform::DocumentStep::Kind;
  using Lacks = platform::PageFault::Lacks;
  const auto number = [](auto value) { return QString::number(static_cast<int>(value)); };
  // The id as a JavaScript string: JSON's quoting.
  const QString tableId =
      QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromUtf8(platform::kCategoryTableId)})
                            .toJson(QJsonDocument::Compact))
          .mid(1)
          .chopped(1);
  return QString::fromUtf8(kGlue)
      .replace(QStringLiteral("@TABLE_ID@"), tableId)
      .replace(QStringLiteral("@SET_BODY_STYLE@"), number(Kind::SetBodyStyle))
      .replace(QStringLiteral("@TAG_NAME_OF@"), number(Kind::TagNameOf))
      .replace(QStringLiteral("@SET_OUTER_HTML@"), number(Kind::SetOuterHTML))
      .replace(QStringLiteral("@SET_VALUE@"), number(Kind::SetValue))
      .replace(QStringLiteral("@LACKS_BODY@"), number(Lacks::Body))
      .replace(QStringLiteral("@LACKS_ELEMENT@"), number(Lacks::Element));
}

QString ChannelClient() {
  QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("The web channel's client script is missing");
  return QString::fromUtf8(file.readAll());
}

}  // namespace

ClickBridge::ClickBridge(Handler onClick, std::function<void()> onReady, QObject* parent)
    : QObject(parent), onClick_(std::move(onClick)), onReady_(std::move(onReady)) {}

QWebEngineScript ClickBridge::Script() {
  QWebEngineScript script;
  script.setName(QStringLiteral("quillmere-click-bridge"));
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(ChannelClient() + Glue());
  return script;
}

void ClickBridge::clickOn(const QString& id, const QString& innerText, int tables) {
  if (onClick_) onClick_(id, innerText, tables);
}

void ClickBridge::click(const QString& id, const QString& innerText) {
  clickOn(id, innerText, kTableUnknown);
}

void ClickBridge::answer(int serial, const QString& result) {
  if (onAnswer) onAnswer(serial, result);
}

void ClickBridge::ready() {
  if (onReady_) onReady_();
}

}  // namespace quillmere::qt
