#include "qt/web/ClickBridge.h"

#include <QFile>
#include <utility>

namespace quillmere::qt {

namespace {

// Runs in the program's script world as each document is created. Once the channel is up and
// the document parsed, it says the document is ready. Clicks made before the channel is up wait
// for it. Only clicks and key presses made by the user count, not ones a script dispatches, and
// their default action (following a link, say) is not carried out. The program's operations on the
// document come as batches over the same channel (see QtDocument), and so do their answers: a
// message that travels there is never held back the way the answer to a script run can be.
constexpr const char* kGlue = R"JS(
(function () {
  'use strict';
  var bridge = null;
  var waiting = [];
  // How many tables the program has written into this document; a click carries the count it
  // saw, so that the program knows a click on a table it has replaced since.
  var tables = 0;

  // Runs the steps in order and stops at the first that fails: the answers of the steps done,
  // then {missing: what} for a body or element that is not there, or {failed: why} for a step
  // the page threw on.
  function runSteps(steps) {
    var done = [];
    for (var i = 0; i < steps.length; i++) {
      var kind = steps[i][0], name = steps[i][1], value = steps[i][2];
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
            if (name === 'ItemClick') ++tables;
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

  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.bridge;
    bridge.run.connect(function (serial, steps) {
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
    var table = document.getElementById('ItemClick');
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
  script.setSourceCode(ChannelClient() + QString::fromUtf8(kGlue));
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
