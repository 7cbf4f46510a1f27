#include "platform/qt/web/ClickBridge.h"

#include <QFile>
#include <utility>

namespace quillmere::qt {

namespace {

// Runs in the program's script world as each document is created. Once the channel is up and
// the document parsed, it says the document is ready. Clicks made before the channel is up wait
// for it. Only clicks made by the user count, not ones a script dispatches, and their default
// action (following a link, say) is not carried out.
constexpr const char* kGlue = R"JS(
(function () {
  'use strict';
  var bridge = null;
  var waiting = [];
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.bridge;
    waiting.forEach(function (clicked) { bridge.clickOn(clicked[0], clicked[1], clicked[2]); });
    waiting = null;
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', function () { bridge.ready(); });
    } else {
      bridge.ready();
    }
  });
  document.addEventListener('click', function (event) {
    var table = document.getElementById('ItemClick');
    var target = event.target;
    if (!event.isTrusted || !table || !target || target.nodeType !== 1 || !table.contains(target)) {
      return;
    }
    event.preventDefault();
    var clicked = [String(target.id), String(target.innerText), window.quillmereTables || 0];
    if (bridge) {
      bridge.clickOn(clicked[0], clicked[1], clicked[2]);
    } else {
      waiting.push(clicked);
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

void ClickBridge::ready() {
  if (onReady_) onReady_();
}

}  // namespace quillmere::qt
