#include "qt/web/LockedPage.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace quillmere::qt {

void PageOnlyRequests::interceptRequest(QWebEngineUrlRequestInfo& info) {
  // The page itself is the one request let through, and only as the load of the main frame:
  // fetching its own file again from a script would be a way to read files, so that is refused
  // as well. Inline content (styles, scripts, data: pictures) needs no request.
  const bool thePage = !allowed_.isEmpty() && info.requestUrl() == allowed_ &&
                       info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
  if (!thePage) info.block(true);
}

LockedPage::LockedPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), requests_(new PageOnlyRequests(this)) {
  profile->setUrlRequestInterceptor(requests_);
  QWebEngineSettings* s = settings();
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
  s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
  s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  // A page that cannot be loaded leaves the pane empty, not the browser's own error page: the
  // program tells the user itself, in their language.
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

void LockedPage::Allow(const QUrl& url) {
  allowed_ = url;
  requests_->Allow(url);
}

bool LockedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Only the program's own loads pass (Navigate2 loads as if typed): a link, a form, a script, a
  // reload or a drop on the page would take the categories away, so those are refused even when
  // they lead to the page itself.
  return isMainFrame && type == NavigationTypeTyped && !allowed_.isEmpty() && url == allowed_;
}

QWebEnginePage* LockedPage::createWindow(WebWindowType) { return nullptr; }

void LockedPage::javaScriptAlert(const QUrl&, const QString&) {}

bool LockedPage::javaScriptConfirm(const QUrl&, const QString&) { return false; }

bool LockedPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
  return false;
}

}  // namespace quillmere::qt
