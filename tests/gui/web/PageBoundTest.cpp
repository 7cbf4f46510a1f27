// The bound on the program's page operations as the browser sets it, on the real QtWebEngine:
// a page that is busy for seconds is ended, not waited out, and the window is free again.
#include <QFile>
#include <QWebEnginePage>
#include <QtTest>

#include "core/runtime/RuntimeError.h"
#include "fakes/ExpectError.h"
#include "gui/QtTestTree.h"
#include "gui/web/BrowserHost.h"
#include "qt/web/QtBrowser.h"

using quillmere::qt::QtBrowser;

class PageBoundTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aPageBusyForSecondsIsEndedNotWaitedOut();
};

void PageBoundTest::aPageBusyForSecondsIsEndedNotWaitedOut() {
  quillmere::test::QtTestTree dir;
  const QString page = dir.Write(
      "left.htm", "<html><body><table id='ItemClick'></table><input id='text1'></body></html>");
  quillmere::test::BrowserHost web;
  QtBrowser* browser = web.browser;
  QVERIFY(web.Load(page.toStdString()));
  QVERIFY(browser->GetDocument() != nullptr);
  const qint64 renderer = browser->page()->renderProcessPid();
  QVERIFY(renderer > 0);

  // Busy for ten seconds, then it would answer: by then the program must have given up on it
  // and ended its renderer.
  browser->page()->runJavaScript("for (const end = Date.now() + 10000; Date.now() < end;) {}");
  const auto raised = quillmere::test::IsRuntimeError(
      quillmere::test::ErrorRaisedBy([&] { browser->GetDocument()->SetValue("text1", "item1"); }),
      quillmere::errors::kObjectNotSet);
  QVERIFY2(raised, raised.message());
  QTRY_VERIFY_WITH_TIMEOUT(browser->page()->renderProcessPid() != renderer, 5000);
}

QTEST_MAIN(PageBoundTest)
#include "PageBoundTest.moc"
