// The lock-down of the embedded browser layer by layer, on the real QtWebEngine: the request
// filter holds with the page's settings opened up, the settings hold without the filter, the
// check of navigations holds without the file setting, and a load that fails leaves the pane
// empty instead of showing the browser's error page.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "ReachingOut.h"
#include "gui/Evaluate.h"
#include "gui/QtTestTree.h"
#include "gui/web/BrowserHost.h"
#include "qt/web/QtBrowser.h"

using quillmere::qt::QtBrowser;

namespace {

// Reads a local file, and its own (which only the load of the page may fetch), and reaches the
// loopback listener every way a page has; records for each "read:<what>" or "open" when it got
// through, "refused" otherwise, and sets `done` at the end.
constexpr const char* kReachOut = R"JS(
window.addEventListener('load', function () {
  var net = 'http://127.0.0.1:' + PORT;
  var checks = [
    note('fetch file', fetch(SECRET).then(read)),
    note('xhr file', xhr(SECRET)),
    note('xhr itself', xhr(location.href)),
    note('fetch net', fetch(net + '/fetch').then(read)),
    note('xhr net', xhr(net + '/xhr')),
    note('image net', element('img', 'src', net + '/image.png')),
    note('script net', element('script', 'src', net + '/script.js')),
  ];
  if (SOCKET) checks.push(note('socket', socket('ws://127.0.0.1:' + PORT + '/socket')));
  Promise.all(checks).then(function () { window.done = true; });
});
)JS";

}  // namespace

class LockdownLayersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theRequestFilterHoldsWithTheSettingsOpenedUp();
  void theSettingsHoldWithoutTheRequestFilter();
  void aFailedLoadLeavesThePaneEmpty();
  void thePageCannotLoadItselfAgain();
  void aDialogNeverAppears();

 private:
  // Loads a page that reaches out (over WebSockets too when asked) into a browser that `open`
  // has weakened, and checks that nothing got out: no result but "refused", no connection.
  void ReachesNothing(const std::function<void(QtBrowser&)>& open, bool socket);
};

void LockdownLayersTest::ReachesNothing(const std::function<void(QtBrowser&)>& open, bool socket) {
  quillmere::test::LoopbackListener listener;
  QVERIFY(listener.listening);
  quillmere::test::QtTestTree dir;
  const QString secret = dir.Write("secret.txt", "the secret");
  const QString page =
      dir.Write("left.htm",
                "<html><body><table id='ItemClick'></table><input id='text1'><script>var PORT = " +
                    QByteArray::number(listener.server.serverPort()) + "; var SECRET = '" +
                    QUrl::fromLocalFile(secret).toEncoded() +
                    "'; var SOCKET = " + (socket ? "true" : "false") + ";" +
                    quillmere::test::kReachingOut + kReachOut + "</script></body></html>");

  quillmere::test::BrowserHost web({200, 400});
  open(*web.browser);
  QVERIFY(web.Load(page.toStdString()));
  QVERIFY(web.browser->GetDocument() != nullptr);

  QTRY_VERIFY_WITH_TIMEOUT(web.Eval("window.done === true").toBool(), 10000);
  // What must not happen is a request arriving: anything that slipped out is given time to
  // arrive, an absence that only a wait can show.
  QTest::qWait(300);
  const QVariantMap results = web.Eval("results").toMap();
  QCOMPARE(results.size(), socket ? 8 : 7);
  for (auto it = results.cbegin(); it != results.cend(); ++it) {
    QCOMPARE(it.key() + " " + it.value().toString(), it.key() + " refused");
  }
  QCOMPARE(listener.arrived, 0);
}

void LockdownLayersTest::theRequestFilterHoldsWithTheSettingsOpenedUp() {
  ReachesNothing(
      [](QtBrowser& browser) {
        QWebEngineSettings* settings = browser.page()->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
      },
      true);
}

void LockdownLayersTest::theSettingsHoldWithoutTheRequestFilter() {
  // WebSockets are the filter's alone: no setting of the page refuses them.
  ReachesNothing(
      [](QtBrowser& browser) { browser.page()->profile()->setUrlRequestInterceptor(nullptr); },
      false);
}

void LockdownLayersTest::aFailedLoadLeavesThePaneEmpty() {
  // A page that is there when it is asked for, but that the browser cannot open: its name is
  // not UTF-8, so the address the browser is given names no file.
  quillmere::test::QtTestTree dir;
  const QByteArray path = QFile::encodeName(dir.path()) + "/\xb3\xf8.htm";
  const QByteArray markup = "<html><body><table id='ItemClick'></table></body></html>";
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  QVERIFY(fd >= 0);
  QCOMPARE(::write(fd, markup.constData(), static_cast<size_t>(markup.size())), markup.size());
  ::close(fd);
  quillmere::test::BrowserHost web({200, 400});
  QtBrowser* browser = web.browser;
  QVERIFY(web.Load(path.toStdString()));
  QCOMPARE(browser->GetDocument(), nullptr);

  // By the time the failure is reported, an error page would be in place: the pane holds no
  // words and shows one plain colour.
  const std::optional<QVariant> text =
      quillmere::test::Evaluate(*browser->page(), "document.body ? document.body.innerText : ''");
  QVERIFY(text.has_value());
  QCOMPARE(text->toString(), QString());
  const QImage shot = browser->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) QCOMPARE(shot.pixel(x, y), shot.pixel(0, 0));
  }
}

void LockdownLayersTest::thePageCannotLoadItselfAgain() {
  // A reload would throw away the table the program wrote, and with it the categories shown.
  // Each way is tried alone: navigations made together cancel each other and prove nothing.
  // The page's file setting refuses these as well; it is opened up here so that the check of
  // navigations holds on its own.
  quillmere::test::QtTestTree dir;
  const QString page =
      dir.Write("left.htm",
                "<html><body><a id='self' href='left.htm' style='position:fixed;left:0;top:0;"
                "width:150px;height:40px;display:block'>again</a><table id='ItemClick'></table>"
                "<form id='form' action='left.htm'></form></body></html>");
  quillmere::test::BrowserHost web({200, 400});
  QtBrowser* browser = web.browser;
  browser->page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls,
                                            true);
  QVERIFY(web.Load(page.toStdString()));
  QVERIFY(browser->GetDocument() != nullptr);

  const std::pair<const char*, std::function<void()>> ways[] = {
      {"a link to itself",
       [&] { QTest::mouseClick(browser->focusProxy(), Qt::LeftButton, {}, QPoint(50, 20)); }},
      {"reload", [&] { web.Eval("location.reload(); true"); }},
      {"assign", [&] { web.Eval("location.assign(location.href); true"); }},
      {"form", [&] { web.Eval("document.getElementById('form').submit(); true"); }},
  };
  // A refused navigation still starts and ends a load of the page's: its end is when the
  // outcome is known.
  int ended = 0;
  connect(browser->page(), &QWebEnginePage::loadingChanged, this,
          [&](const QWebEngineLoadingInfo& info) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) ++ended;
          });
  for (const auto& [name, navigate] : ways) {
    QCOMPARE(web.Eval("window.marker = '" + QString::fromUtf8(name) + "'").toString(), name);
    const int before = ended;
    navigate();
    QTRY_VERIFY_WITH_TIMEOUT(ended > before, 5000);
    QCOMPARE(web.Eval("window.marker").toString(), name);
  }
  QCOMPARE(web.downloads, 1);
  QCOMPARE(browser->GetDocument()->TagNameOf("ItemClick").value_or("(none)"), "TABLE");
}

void LockdownLayersTest::aDialogNeverAppears() {
  // A dialog that did appear would wait for an answer in a loop of its own; it is answered here
  // and counted, so that the test fails at once instead of hanging.
  quillmere::test::QtTestTree dir;
  const QString page =
      dir.Write("left.htm",
                "<html><body><table id='ItemClick'></table><script>window.answers = [];"
                "window.addEventListener('load', function () { answers.push(String(alert('a')),"
                " String(confirm('c')), String(prompt('p', 'x'))); });</script></body></html>");
  quillmere::test::BrowserHost web;
  QtBrowser* browser = web.browser;
  int dialogs = 0;
  QTimer answering;
  connect(&answering, &QTimer::timeout, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      ++dialogs;
      dialog->close();
    }
  });
  answering.start(50);
  QVERIFY(web.Load(page.toStdString()));
  auto answers = std::make_shared<std::optional<QVariant>>();
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        browser->page()->runJavaScript("answers.join()", [answers](const QVariant& v) {
          if (!v.toString().isEmpty()) *answers = v;
        });
        return answers->has_value();
      }(),
      10000);
  QCOMPARE(dialogs, 0);
  QCOMPARE(answers->value().toString(), "undefined,false,null");
}

QTEST_MAIN(LockdownLayersTest)
#include "LockdownLayersTest.moc"
