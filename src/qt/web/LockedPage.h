// The page behind the category pane, locked down: it shows the one local page the program asked
// for and nothing else. No other navigation, no new windows, no dialogs, no plugins, and no
// request of any kind (another file, the network, a WebSocket) leaves the page.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

namespace quillmere::qt {

// Refuses every request of the profile but the load of the one page allowed.
class PageOnlyRequests : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void Allow(const QUrl& url) { allowed_ = url; }
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  QUrl allowed_;
};

class LockedPage : public QWebEnginePage {
  Q_OBJECT

 public:
  // The profile must be the page's own: the lock holds every request the profile makes.
  LockedPage(QWebEngineProfile* profile, QObject* parent);

  // The page the program navigates to next; every other address is refused.
  void Allow(const QUrl& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  // The page's own dialogs never appear: an alert is dropped, a question is answered "no".
  void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                        QString* result) override;

 private:
  QUrl allowed_;
  PageOnlyRequests* requests_;
};

}  // namespace quillmere::qt
