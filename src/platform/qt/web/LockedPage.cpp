#include "platform/qt/web/LockedPage.h"

#include <QWebEngineSettings>

namespace quillmere::qt {

LockedPage::LockedPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
  QWebEngineSettings* s = settings();
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  // A page that cannot be loaded leaves the pane empty, not the browser's own error page: the
  // program tells the user itself, in their language.
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

bool LockedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Only the program's own loads pass (Navigate2 loads as if typed): a link, a form, a script, a
  // reload or a drop on the page would take the categories away, so those are refused even when
  // they lead to the page itself.
  return isMainFrame && type == NavigationTypeTyped && !allowed_.isEmpty() && url == allowed_;
}

QWebEnginePage* LockedPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace quillmere::qt
