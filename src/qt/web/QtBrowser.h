// The embedded browser of the category pane: a web view placed in twips that loads the local
// category page, hands the program its document and reports clicks on the category table.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineView>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/ports/Browser.h"
#include "qt/controls/QtPlaced.h"

class QWebChannel;
class QWebEngineProfile;

namespace quillmere::qt {

class ClickBridge;
class LockedPage;
class QtDocument;

class QtBrowser : public QWebEngineView, public QtPlaced<platform::Browser> {
 public:
  explicit QtBrowser(QWidget* parent = nullptr);
  ~QtBrowser() override;

  void Navigate2(const std::string& path) override;
  platform::Document* GetDocument() override;

  // A load the program asked for has ended: the page is loaded and ready, or the load failed.
  std::function<void()> onDownloadComplete;
  // The page's renderer ended by itself (killed, crashed) while its document was shown: the
  // document has gone with it. A renderer that ends during a load fails that load instead.
  std::function<void()> onDocumentGone;

  int TablesWritten() const override;

  // The user clicked inside the category table; carries the element clicked on and the table
  // it was made on.
  std::function<void(const platform::ClickedElement&)> onTableClick;

  // A page that is neither ready nor failed by then is hung, and its load fails.
  static constexpr std::chrono::milliseconds kLoadBound{10000};
  void SetLoadBound(std::chrono::milliseconds bound) { loadBound_.setInterval(bound); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A press or release of a mouse button on the pane while its page was away, where it was made.
  struct HeldClick {
    QEvent::Type type;
    QPointF position;  // in the browser's coordinates
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
  };
  // From the end of a renderer until the page that replaces it holds a table, the user's clicks
  // on the pane are held; the page that comes back gets them, where they were made.
  void HoldClicks();
  void PassHeldClicks();
  void DropHeldClicks();

  // Ends the page's renderer: a hung page cannot be reloaded in the process that runs it.
  void EndRenderer();
  void RendererEnded();
  void Finish(bool loaded);
  void ReportIfReady();

  QWebEngineProfile* profile_;
  LockedPage* page_;
  QWebChannel* channel_;
  ClickBridge* bridge_;
  std::unique_ptr<QtDocument> document_;
  QTimer loadBound_;
  bool loaded_ = false;
  // The state of the load the program asked for last: still pending, its main frame loaded,
  // its document said ready.
  bool pending_ = false;
  bool succeeded_ = false;
  bool ready_ = false;
  QUrl url_;
  int navigations_ = 0;
  // Where the keyboard was, outside the page, when the renderer ended: the page that replaces it
  // takes the focus as it comes, and gives it back.
  QPointer<QWidget> focusOutside_;
  // The program is ending the renderer itself, and meets that end where it asked for it.
  bool ending_ = false;
  static constexpr std::chrono::milliseconds kEndBound{1000};
  QMetaObject::Connection loading_;
  bool holding_ = false;
  std::vector<HeldClick> held_;
};

}  // namespace quillmere::qt
