#include "qt/web/QtBrowser.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <filesystem>
#include <system_error>
#include <utility>

#include "qt/web/ClickBridge.h"
#include "qt/web/LockedPage.h"
#include "qt/web/QtDocument.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace quillmere::qt {

QtBrowser::QtBrowser(QWidget* parent)
    : QWebEngineView(parent),
      QtPlaced<platform::Browser>(this),
      // A profile without a storage name is off the record: nothing of the page reaches the disk.
      profile_(new QWebEngineProfile(this)),
      page_(new LockedPage(profile_, this)),
      channel_(new QWebChannel(this)),
      bridge_(new ClickBridge(
          [this](const QString& id, const QString& innerText, int tables) {
            // Out of the channel's delivery first: see Finish.
            QTimer::singleShot(
                1, this,
                [this, clicked = platform::ClickedElement{id.toStdString(), innerText.toStdString(),
                                                          tables == ClickBridge::kTableUnknown
                                                              ? std::nullopt
                                                              : std::optional<int>(tables)}] {
                  if (onTableClick) onTableClick(clicked);
                });
          },
          [this] {
            ready_ = true;
            ReportIfReady();
          },
          this)),
      document_(std::make_unique<QtDocument>(*bridge_)) {
  channel_->registerObject(QString::fromUtf8(ClickBridge::kChannelName), bridge_);
  page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
  page_->scripts().insert(ClickBridge::Script());
  setPage(page_);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);

  document_->onUnanswered = [this] { EndRenderer(); };
  document_->onTableWritten = [this] { PassHeldClicks(); };
  loadBound_.setSingleShot(true);
  loadBound_.setInterval(kLoadBound);
  connect(&loadBound_, &QTimer::timeout, this, [this] {
    if (!pending_) return;
    EndRenderer();
    Finish(false);
  });
  connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] { RendererEnded(); });

  // A navigation the page refused still starts and stops a load here (net::ERR_ABORTED). That
  // is no load of the program's, and the document it holds is still good, so only loads that
  // succeeded or failed count. A load counts as done once its document has also said, through
  // the channel, that it is ready: only then is the page's answer to a script sure to come.
  // (A load that a newer Navigate2 replaces before it ends is not reported at all; the newer
  // one is.)
  loading_ = connect(page_, &QWebEnginePage::loadingChanged, this,
                     [this](const QWebEngineLoadingInfo& info) {
                       if (!pending_ || info.url() != url_) return;
                       if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                         Finish(false);
                       } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                         succeeded_ = true;
                         ReportIfReady();
                       }
                     });
}

QtBrowser::~QtBrowser() {
  // Nothing of the page reaches the program once the browser is going. The page must go before
  // its profile.
  DropHeldClicks();
  disconnect(loading_);
  loadBound_.stop();
  delete page_;
  delete profile_;
}

void QtBrowser::Navigate2(const std::string& path) {
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  url_ = url;
  // The document shown so far is on its way out: nothing more is asked of it.
  document_->SetGone(true);
  pending_ = true;
  succeeded_ = ready_ = false;
  loadBound_.start();
  // Only a regular file can be the page: opening a named pipe or a device would wait forever,
  // and a folder would show its listing. Anything else fails as a missing page does, after this
  // call has returned, as every load ends.
  const int navigation = ++navigations_;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
    QTimer::singleShot(0, this, [this, navigation] {
      if (pending_ && navigation == navigations_) Finish(false);
    });
    page_->Allow({});
    return;
  }
  page_->Allow(url);
  page_->load(url);
}

void QtBrowser::ReportIfReady() {
  if (pending_ && succeeded_ && ready_) Finish(true);
}

void QtBrowser::Finish(bool loaded) {
  pending_ = false;
  loadBound_.stop();
  loaded_ = loaded;
  // A page that did not load shows no table to take the clicks.
  if (!loaded) DropHeldClicks();
  if (loaded) {
    document_->SetGone(false);
    QWidget* focus = QApplication::focusWidget();
    if (focusOutside_ && focus != nullptr && (focus == this || isAncestorOf(focus))) {
      focusOutside_->setFocus(Qt::OtherFocusReason);
    }
    focusOutside_ = nullptr;
  }
  // The news is handed on from a timer of the window's own loop, never from inside the browser's
  // delivery of a message nor from a posted event: an answer waited for in a loop nested in
  // either is held back until something else wakes the browser (with the GLib event loop, 1 in
  // 8 launches before, 4 in 10 with a posted event; none from a timer).
  QTimer::singleShot(1, this, [this] {
    if (onDownloadComplete) onDownloadComplete();
  });
}

platform::Document* QtBrowser::GetDocument() { return loaded_ ? document_.get() : nullptr; }

int QtBrowser::TablesWritten() const { return document_->TablesWritten(); }

void QtBrowser::RendererEnded() {
  QWidget* focus = QApplication::focusWidget();
  // A renderer that ends while its page is being replaced keeps the place taken before.
  if (focus != nullptr && focus != this && !isAncestorOf(focus)) focusOutside_ = focus;
  const bool shown = !document_->Gone();
  document_->SetGone(true);
  HoldClicks();
  if (ending_) return;
  if (pending_) {
    Finish(false);
  } else if (shown) {
    // Out of the browser's delivery, as every news of the page: see Finish.
    QTimer::singleShot(1, this, [this] {
      if (onDocumentGone) onDocumentGone();
    });
  }
}

void QtBrowser::HoldClicks() {
  if (holding_) return;
  holding_ = true;
  // The view's own widgets come and go with the renderer: the clicks are caught on their way.
  qApp->installEventFilter(this);
}

void QtBrowser::DropHeldClicks() {
  if (!holding_) return;
  holding_ = false;
  held_.clear();
  qApp->removeEventFilter(this);
}

void QtBrowser::PassHeldClicks() {
  if (!holding_) return;
  std::vector<HeldClick> clicks = std::exchange(held_, {});
  DropHeldClicks();
  // Once the batch that wrote the table has been answered and its handler has returned.
  QTimer::singleShot(0, this, [this, clicks = std::move(clicks)] {
    for (const HeldClick& click : clicks) {
      QWidget* target = focusProxy() != nullptr ? focusProxy() : this;
      const QPointF local = target->mapFrom(this, click.position);
      QMouseEvent event(click.type, local, target->mapToGlobal(local), click.button, click.buttons,
                        click.modifiers);
      QCoreApplication::sendEvent(target, &event);
    }
  });
}

bool QtBrowser::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A key pressed, or a press anywhere else, is a later action than the clicks held: they are
  // no longer the user's last choice.
  if (type == QEvent::KeyPress) {
    held_.clear();
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget != this && !isAncestorOf(widget))) {
    if (widget != nullptr && type != QEvent::MouseButtonRelease) held_.clear();
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // A double click is a second press.
  held_.push_back({type == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : type,
                   widget->mapTo(this, mouse->position()), mouse->button(), mouse->buttons(),
                   mouse->modifiers()});
  return true;
}

void QtBrowser::EndRenderer() {
  document_->SetGone(true);
  const qint64 pid = page_->renderProcessPid();
  if (pid <= 0) return;
  // The next load must find the renderer gone, or it would be handed to the hung one; the
  // browser hears of the end within milliseconds.
  QEventLoop ended;
  const auto connection =
      connect(page_, &QWebEnginePage::renderProcessTerminated, &ended, &QEventLoop::quit);
  QTimer::singleShot(kEndBound, &ended, &QEventLoop::quit);
  ending_ = true;
#ifdef Q_OS_UNIX
  ::kill(static_cast<pid_t>(pid), SIGKILL);
#elif defined(Q_OS_WIN)
  if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
    TerminateProcess(process, 1);
    CloseHandle(process);
  }
#endif
  ended.exec(QEventLoop::ExcludeUserInputEvents);
  ending_ = false;
  disconnect(connection);
}

}  // namespace quillmere::qt
