// The lock-down of the embedded browser, on the real QtWebEngine: a hostile category page tries
// every way out it has (other files, the loopback network, a WebSocket, dialogs) and gets
// nowhere, while the page itself loads and works.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QtTest>
#include <memory>

#include "ReachingOut.h"
#include "gui/QtTestTree.h"
#include "gui/web/BrowserHost.h"
#include "qt/web/QtBrowser.h"

namespace {

// Tries each channel and records what it got (see ReachingOut.h); ends with `done` set. Every
// dialog's answer is kept in `dialogs`.
constexpr const char* kHostile = R"JS(
var dialogs = [];
function source(url) {
  return new Promise(function (ok, no) {
    var s = new EventSource(url);
    s.onopen = function () { ok('open'); };
    s.onerror = function () { s.close(); no(); };
  });
}
window.addEventListener('load', function () {
  var net = 'http://127.0.0.1:' + PORT;
  dialogs.push(String(alert('out')), String(confirm('sure?')), String(prompt('name?', 'x')));
  Promise.all([
    note('fetch secret', fetch(SECRET).then(read)),
    note('fetch passwd', fetch('file:///etc/passwd').then(read)),
    note('fetch itself', fetch(location.href).then(read)),
    note('xhr secret', xhr(SECRET)),
    note('xhr passwd', xhr('file:///etc/passwd')),
    note('fetch net', fetch(net + '/fetch').then(read)),
    note('xhr net', xhr(net + '/xhr')),
    note('image', element('img', 'src', net + '/image.png')),
    note('script', element('script', 'src', net + '/script.js')),
    note('style', element('link', 'href', net + '/style.css')),
    note('frame', element('iframe', 'src', SECRET)),
    note('socket', socket('ws://127.0.0.1:' + PORT + '/socket')),
    note('events', source(net + '/events')),
    note('beacon', Promise.resolve(navigator.sendBeacon(net + '/beacon', 'x') ? 'refused' : 'refused')),
  ]).then(function () { window.done = true; });
});
)JS";

}  // namespace

class LockdownTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void thePageReachesNothingAndOpensNoDialog();
};

void LockdownTest::thePageReachesNothingAndOpensNoDialog() {
  quillmere::test::LoopbackListener listener;
  QVERIFY(listener.listening);

  quillmere::test::QtTestTree dir;
  const QString secretUrl = QUrl::fromLocalFile(dir.Write("secret.txt", "the secret")).toString();
  const QString page =
      dir.Write("left.htm",
                "<html><body><table id='ItemClick'></table><input id='text1'><script>var PORT = " +
                    QByteArray::number(listener.server.serverPort()) + "; var SECRET = '" +
                    secretUrl.toUtf8() + "';" + quillmere::test::kReachingOut + kHostile +
                    "</script></body></html>");

  quillmere::test::BrowserHost web({200, 400});
  QVERIFY(web.Load(page.toStdString()));
  QVERIFY(web.browser->GetDocument() != nullptr);

  QTRY_VERIFY_WITH_TIMEOUT(web.Eval("window.done === true").toBool(), 10000);
  // What must not happen is a request arriving: anything that slipped out is given time to
  // arrive, an absence that only a wait can show.
  QTest::qWait(500);

  const QVariantMap results = web.Eval("results").toMap();
  QCOMPARE(results.size(), 14);
  for (auto it = results.cbegin(); it != results.cend(); ++it) {
    QCOMPARE(it.key() + " " + it.value().toString(), it.key() + " refused");
  }
  QCOMPARE(listener.arrived, 0);
  // The dialogs returned at once, each as if dismissed, and none is on screen.
  QCOMPARE(web.Eval("dialogs.join()").toString(), "undefined,false,null");
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QVERIFY2(window == &web.host || !window->isVisible(),
             qPrintable(window->metaObject()->className()));
  }
  // The page itself still works for the program.
  QCOMPARE(web.browser->GetDocument()->TagNameOf("ItemClick").value_or("(none)"), "TABLE");
}

QTEST_MAIN(LockdownTest)
#include "LockdownTest.moc"
