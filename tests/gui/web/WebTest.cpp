// The embedded browser with the real category page, in a real QtWebEngine without a display:
// the document facade, the click bridge and the lock-down. One browser serves every test, in
// the order they are declared: each goes on from the page the one before left.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QtTest>
#include <functional>
#include <memory>

#include "fakes/ExpectError.h"
#include "gui/QtTestTree.h"
#include "gui/web/BrowserHost.h"
#include "qt/web/QtBrowser.h"
#include "qt/web/QtDocument.h"

using quillmere::platform::ClickedElement;
using quillmere::platform::Document;
using quillmere::qt::QtBrowser;

namespace {

// The Word categories as the program writes them, hidden span in front.
std::string WordTable() {
  const char* names[] = {"行銷業務",     "行政管理",     "報告手冊", "商業文書",
                         "傳真與備忘錄", "名片標籤卡片", "電子報"};
  std::string markup =
      "<span style='display:none'>h</span>"
      "<table id='ItemClick' style='cursor: hand;color=000099' cellspacing=-1 "
      "onmouseover='DoOver()' onmouseout='DoOut()' onclick='DoClick()'>";
  int n = 0;
  for (const char* name : names) {
    markup += "<tr><td id='item" + std::to_string(++n) + "' style='COLOR: #000099'>" + name +
              "</td></tr>";
  }
  return markup + "</table>";
}

// "91 text1" for an Object-variable-not-set error about "text1"; "no error" when none.
QString Fault(const std::function<void()>& operation) {
  const auto error = quillmere::test::ErrorRaisedBy(operation);
  if (!error) return QStringLiteral("no error");
  return QString::number(error->Number()) + " " + QString::fromStdString(error->Detail());
}

// The tag name the document reports for an id, "(none)" when it has no such element.
QString Tag(Document& doc, const std::string& id) {
  const auto tagName = doc.TagNameOf(id);
  return tagName ? QString::fromStdString(*tagName) : QStringLiteral("(none)");
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

class WebTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void documentShowsTheTable();
  void clickReportsTheCellClickedOn();
  void pageCannotLeaveOrOpenWindows();
  void missingObjectsRaiseObjectNotSet();

 private:
  void Load(const QString& fileName);
  // Runs a script in the page's own world and returns its result.
  QVariant Eval(const QString& script);
  QPoint CentreOf(const QString& selector);
  void Click(QPoint at);
  Document& Doc();

  quillmere::test::QtTestTree dir_;
  quillmere::test::BrowserHost web_;
  QtBrowser* browser_ = web_.browser;
  int resizes_ = 0;
  std::vector<ClickedElement> clicks_;
};

void WebTest::initTestCase() {
  QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_CATEGORY_PAGE), dir_.filePath("left.htm")));
  dir_.Write("notext1.htm", "<html><body><table id='ItemClick'></table></body></html>");

  web_.host.resize(200, 420);
  browser_->onTableClick = [this](const ClickedElement& clicked) { clicks_.push_back(clicked); };
  browser_->onResize = [this] { ++resizes_; };

  // The pane's own placement: a little of it hidden under the left band, 185 x 400 pixels.
  browser_->Move(-45, 30, 2775, 6000);
  browser_->Move(-45, 45, 2775, 6000);
  QCOMPARE(browser_->geometry(), QRect(-3, 3, 185, 400));
  QCOMPARE(browser_->Left(), -45.0f);
  QCOMPARE(resizes_, 1);

  web_.host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&web_.host));
  QCOMPARE(browser_->GetDocument(), nullptr);
  Load("left.htm");
}

void WebTest::documentShowsTheTable() {
  Document& doc = Doc();
  QCOMPARE(Tag(doc, "ItemClick"), "TABLE");
  QCOMPARE(Tag(doc, "text1"), "INPUT");
  QCOMPARE(Tag(doc, "item1"), "(none)");

  // Hashless colours count only in quirks mode. Excel's first, so that Word's is a change.
  QCOMPARE(Eval("document.compatMode").toString(), "BackCompat");
  const char* colours[][4] = {{"99CC99", "006600", "rgb(153, 204, 153)", "rgb(0, 102, 0)"},
                              {"9AB4E7", "000099", "rgb(154, 180, 231)", "rgb(0, 0, 153)"}};
  for (const auto& [back, text, computedBack, computedText] : colours) {
    doc.SetBodyStyle("backgroundColor", back);
    doc.SetBodyStyle("color", text);
    QCOMPARE(Eval("getComputedStyle(document.body).backgroundColor").toString(), computedBack);
    QCOMPARE(Eval("getComputedStyle(document.body).color").toString(), computedText);
  }

  // Two displays, as after a press on the active tab: each leaves one hidden span.
  for (int display = 1; display <= 2; ++display) {
    doc.SetOuterHTML("ItemClick", WordTable());
    QCOMPARE(Tag(doc, "ItemClick"), "TABLE");
    doc.SetValue("text1", "item1");
    QCOMPARE(Eval("document.querySelectorAll('span').length").toInt(), display);
  }
  QCOMPARE(Eval("document.querySelectorAll('#ItemClick').length").toInt(), 1);
  QCOMPARE(Eval("document.getElementById('item5').innerText").toString(), "傳真與備忘錄");
  QCOMPARE(Eval("document.getElementById('text1').value").toString(), "item1");
  // The page marks the row that "text1" names.
  QTRY_COMPARE(Eval("document.querySelector('td.selected').id").toString(), "item1");

  if (const QByteArray shot = qgetenv("QUILLMERE_WEB_SCREENSHOT"); !shot.isEmpty()) {
    QTest::qWait(300);
    browser_->grab().save(QString::fromLocal8Bit(shot));
  }
}

void WebTest::clickReportsTheCellClickedOn() {
  // The program's world is out of the page's reach.
  QCOMPARE(Eval("typeof qt").toString(), "undefined");

  // The page follows the pointer.
  QCOMPARE(Eval("[DoOver, DoOut, DoClick].every(f => typeof f === 'function')").toBool(), true);
  const QString hovered = "[...document.querySelectorAll('td.hover')].map(e => e.id).join()";
  QTest::mouseMove(browser_->focusProxy(), CentreOf("#item3"));
  QTRY_COMPARE(Eval(hovered).toString(), "item3");
  QTest::mouseMove(browser_->focusProxy(), CentreOf("#item4"));
  QTRY_COMPARE(Eval(hovered).toString(), "item4");

  Click(CentreOf("#item5"));
  QTRY_COMPARE(clicks_.size(), std::size_t{1});
  QCOMPARE(Q(clicks_[0].id), "item5");
  QCOMPARE(Q(clicks_[0].innerText), "傳真與備忘錄");
  QTRY_COMPARE(Eval("document.querySelector('td.selected').id").toString(), "item5");
  QCOMPARE(Eval("document.getElementById('text1').value").toString(), "item5");

  // Between two rows the click lands on the table itself, whose id names no cell; below the
  // table, or made by a script, a click reports nothing.
  const QPoint item5 = CentreOf("#item5");
  const int gap =
      Eval("Math.round(document.getElementById('item5').getBoundingClientRect().bottom + 1)")
          .toInt();
  Click({item5.x(), gap});
  Click({item5.x(), 395});
  Eval("document.getElementById('item3').click(); true");
  // A last real click marks the end of what the others might have delivered.
  Click(CentreOf("#item2"));
  QTRY_COMPARE(clicks_.size(), std::size_t{3});
  QCOMPARE(Q(clicks_[1].id), "ItemClick");
  QCOMPARE(Q(clicks_[2].id), "item2");
  QCOMPARE(Q(clicks_[2].innerText), "行政管理");
}

void WebTest::pageCannotLeaveOrOpenWindows() {
  const QUrl page = browser_->url();
  const int downloads = web_.downloads;
  Eval(
      "window.marker = 1;"
      "for (const href of ['notext1.htm', 'left.htm']) {"
      "  const a = document.createElement('a'); a.href = a.textContent = href;"
      "  a.style = 'display:block;height:30px'; document.body.appendChild(a); }"
      "window.followed = 0; document.addEventListener('click', () => ++followed); true");
  // Links to another page and to this one, a script, a reload: all refused.
  Click(CentreOf("a[href='notext1.htm']"));
  Click(CentreOf("a[href='left.htm']"));
  QTRY_COMPARE(Eval("followed").toInt(), 2);
  Eval("location.href = 'https://example.org/'; true");
  Eval("location.reload(); true");
  // With the user's click still fresh a window may be asked for; none opens.
  Eval("window.opened = [window.open('https://example.org/'), window.open('notext1.htm')]; true");
  QTRY_VERIFY(Eval("opened.every(w => w === null || w.closed)").toBool());
  // None of the refused navigations may happen later either: an absence, watched for a while.
  QTest::qWait(300);
  QCOMPARE(browser_->url(), page);
  QCOMPARE(Eval("window.marker").toInt(), 1);
  // The refused navigations are no loads of the program's: its document stays.
  QCOMPARE(web_.downloads, downloads);
  QVERIFY(browser_->GetDocument() != nullptr);
}

void WebTest::missingObjectsRaiseObjectNotSet() {
  Document* doc = &Doc();
  QCOMPARE(Fault([&] { doc->SetOuterHTML("nothing", "<b>x</b>"); }), "91 nothing");
  QCOMPARE(Fault([&] { doc->SetValue("nothing", "x"); }), "91 nothing");
  Eval("document.documentElement.removeChild(document.body); true");
  QCOMPARE(Fault([&] { doc->SetBodyStyle("color", "000099"); }), "91 body");

  Load("notext1.htm");
  doc = &Doc();
  QCOMPARE(Fault([&] { doc->SetOuterHTML("ItemClick", WordTable()); }), "no error");
  QCOMPARE(Fault([&] { doc->SetValue("text1", "item1"); }), "91 text1");

  // A batch is one script that stops at its first failure: nothing after it runs.
  using Step = quillmere::platform::DocumentStep;
  const auto done = doc->Run({{Step::Kind::SetBodyStyle, "color", "006600"},
                              {Step::Kind::SetOuterHTML, "ItemClick", WordTable()},
                              {Step::Kind::TagNameOf, "ItemClick", {}},
                              {Step::Kind::TagNameOf, "nothing", {}},
                              {Step::Kind::SetValue, "text1", "item1"},
                              {Step::Kind::SetBodyStyle, "color", "000099"}});
  QCOMPARE(done.answers.size(), std::size_t{4});
  QCOMPARE(Q(done.answers[2].value_or("(none)")), "TABLE");
  QVERIFY(!done.answers[3].has_value());
  QVERIFY(done.failure.has_value());
  QCOMPARE(Q(done.failure->Detail()), "text1");
  QCOMPARE(Eval("document.body.style.color").toString(), "rgb(0, 102, 0)");
  QCOMPARE(Eval("document.querySelectorAll('#ItemClick td').length").toInt(), 7);

  // A page too busy to answer in time is hung: it has no usable document and its renderer is
  // ended; a new load brings the page back in a new one.
  auto& hung = dynamic_cast<quillmere::qt::QtDocument&>(Doc());
  hung.SetBound(std::chrono::milliseconds(150));
  const qint64 renderer = browser_->page()->renderProcessPid();
  browser_->page()->runJavaScript("for (const end = Date.now() + 5000; Date.now() < end;) {}");
  QElapsedTimer waited;
  waited.start();
  QCOMPARE(Fault([&] { hung.SetValue("text1", "x"); }), "91 document");
  QCOMPARE(Fault([&] { hung.SetValue("text1", "x"); }), "91 document");
  QVERIFY2(waited.elapsed() < 2000, "the second operation fails at once");
  hung.SetBound(quillmere::qt::QtDocument::kBound);

  // A page that is not there: the load fails, and there is no document until one loads.
  Load("missing.htm");
  QCOMPARE(browser_->GetDocument(), nullptr);
  Load("left.htm");
  QCOMPARE(Tag(Doc(), "ItemClick"), "TABLE");
  QVERIFY(browser_->page()->renderProcessPid() != renderer);
}

void WebTest::Load(const QString& fileName) {
  QVERIFY(web_.Load(dir_.filePath(fileName).toStdString()));
}

QVariant WebTest::Eval(const QString& script) { return web_.Eval(script); }

QPoint WebTest::CentreOf(const QString& selector) {
  const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson());
  const QVariantList box =
      Eval(QStringLiteral("var e = document.querySelector(%1[0]);"
                          "var r = e ? e.getBoundingClientRect() : null;"
                          "r ? [r.left + r.width / 2, r.top + r.height / 2] : []")
               .arg(literal))
          .toList();
  if (box.size() != 2) {
    QTest::qFail(qPrintable("No element " + selector), __FILE__, __LINE__);
    return {};
  }
  return {qRound(box[0].toDouble()), qRound(box[1].toDouble())};
}

void WebTest::Click(QPoint at) {
  // QtWebEngine takes its input through the view's focus proxy.
  QWidget* input = browser_->focusProxy();
  QVERIFY(input != nullptr);
  QTest::mouseClick(input, Qt::LeftButton, {}, at);
}

Document& WebTest::Doc() {
  Document* doc = browser_->GetDocument();
  if (doc == nullptr) qFatal("The page has no document");
  return *doc;
}

QTEST_MAIN(WebTest)
#include "WebTest.moc"
