// The page behind the category pane, locked down: it shows the one local page the program asked
// for and nothing else. No other navigation, no new windows, no plugins, no remote access.
#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace quillmere::qt {

class LockedPage : public QWebEnginePage {
  Q_OBJECT

 public:
  LockedPage(QWebEngineProfile* profile, QObject* parent);

  // The page the program navigates to next; every other address is refused.
  void Allow(const QUrl& url) { allowed_ = url; }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  QUrl allowed_;
};

}  // namespace quillmere::qt
